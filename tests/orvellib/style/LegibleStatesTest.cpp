// What stays readable when a widget changes state, in every style at scales 1
// and 2: icons in selected and plain rows, the text of a lit menu-bar item, a
// selection in a disabled view, the buttons on a dock's title bar; and, at
// every scale from 1 to 3, the text of a combo box between its frame and its
// arrow and the rows of its popup list, also in fonts of the items' own. Each
// case draws the real widget or element and measures the pixels it adds
// against what lies under them. Each case runs once per style, named after it.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/Contrast.h"
#include "tests/orvellib/style/harness/FamilyStyles.h"
#include "tests/orvellib/style/harness/LegibilityRules.h"

#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/style/resources/IconByPrefix.h"
#include "orvellib/style/WidgetProperties.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPixmapCache>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

using namespace Orvel::Style;

namespace {

constexpr double scales[] = {1.0, 2.0};

// Installs the style as the application does, with its palette.
OrvelStyle* install(const FamilyStyle& family, double scale)
{
    OrvelStyle* style = family.create();
    style->setScale(scale);
    QPixmapCache::clear();
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    return style;
}

class LegibleStates : public testing::TestWithParam<FamilyStyle> {};

bool keepsPublishedPalette(const FamilyStyle& family)
{
    return QLatin1String(family.name) == QLatin1String("ModernLightShadow");
}

QImage rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(canvasColour);
    widget.render(&image);
    return image;
}

// A list of two rows, the first one selected, laid out and sized for them.
struct TwoRowList {
    QListWidget list;
    QListWidgetItem* selected;
    QListWidgetItem* plain;

    TwoRowList()
        : selected(new QListWidgetItem(&list))
        , plain(new QListWidgetItem(&list))
    {
        list.resize(400, 300);
        selected->setSelected(true);
        list.doItemsLayout();
    }

    // The row's area in the list's picture and the colour under its contents.
    QRect area(QListWidgetItem* item) const
    {
        return list.visualItemRect(item).translated(list.viewport()->mapTo(&list, QPoint(0, 0)));
    }

    QColor fill(const QImage& image, QListWidgetItem* item) const
    {
        const QRect r = area(item);
        return image.pixelColor(r.right() - 3, r.center().y());
    }
};

// The small standard icons of the library, by the names an application uses.
const char* const standardIcons[] = {"std/view_list", "std/view_detail", "std/view_thumb",   "std/new_folder",
                                     "std/to_parent", "std/arrow_back",  "std/arrow_forward"};

// An icon stands out from the row it is drawn on, selected or not.
TEST_P(LegibleStates, ItemIconsReadOnSelectedAndPlainRows)
{
    const FamilyStyle& family = GetParam();
    for (const double scale : scales) {
        install(family, scale);
        for (const char* name : standardIcons) {
            SCOPED_TRACE(testing::Message() << family.name << " @" << scale << " " << name);
            TwoRowList rows;
            const QImage without = rendered(rows.list);
            const QIcon icon = iconByPrefix(QString::fromLatin1(name), QSize(16, 16));
            ASSERT_FALSE(icon.isNull());
            rows.selected->setIcon(icon);
            rows.plain->setIcon(icon);
            const QImage with = rendered(rows.list);
            for (QListWidgetItem* item : {rows.selected, rows.plain}) {
                const QRect area = rows.area(item);
                const QColor on = rows.fill(with, item);
                EXPECT_GE(strongestContrast(with, without, area, on), LegibilityRules::icon)
                    << (item == rows.selected ? "selected" : "plain") << " row " << on.name().toStdString();
            }
        }
    }
}

// A selection in a disabled view stands out from the view like disabled text,
// and its disabled text reads on it as well.
TEST_P(LegibleStates, SelectionInDisabledViewStandsOut)
{
    const FamilyStyle& family = GetParam();
    for (const double scale : scales) {
        SCOPED_TRACE(testing::Message() << family.name << " @" << scale);
        install(family, scale);
        TwoRowList rows;
        rows.list.setEnabled(false);
        const QImage without = rendered(rows.list);
        rows.selected->setText(QStringLiteral("Palette knife"));
        const QImage with = rendered(rows.list);
        const QColor selection = rows.fill(with, rows.selected);
        const QColor base = rows.fill(with, rows.plain);
        if (!keepsPublishedPalette(family)) {
            EXPECT_GE(contrast(selection, base), LegibilityRules::disabled)
                << selection.name().toStdString() << " on " << base.name().toStdString();
        }
        EXPECT_GE(strongestContrast(with, without, rows.area(rows.selected), selection),
                  LegibilityRules::disabled);
    }
}

struct MenuBarState {
    const char* what;
    QStyle::State state;
};

// The text of a hovered, selected or pressed menu-bar item reads on the item,
// and a lit item is a colour rather than a black hole in the bar.
TEST_P(LegibleStates, LitMenuBarItemTextReads)
{
    const MenuBarState states[] = {
        {"hovered", QStyle::State_Enabled | QStyle::State_MouseOver},
        {"selected", QStyle::State_Enabled | QStyle::State_Selected},
        {"pressed", QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Sunken},
    };
    const QColor black(0, 0, 0);
    const FamilyStyle& family = GetParam();
    for (const double scale : scales) {
        const OrvelStyle* style = install(family, scale);
        for (const MenuBarState& row : states) {
            SCOPED_TRACE(testing::Message() << family.name << " @" << scale << " " << row.what);
            QStyleOptionMenuItem option;
            option.state = row.state;
            option.menuItemType = QStyleOptionMenuItem::Normal;
            option.palette = style->standardPalette();
            option.rect = QRect(0, 0, int(60 * scale), int(24 * scale));
            const QFont font = sharpFont(int(12 * scale));
            const QImage without = drawnControl(*style, QStyle::CE_MenuBarItem, option, nullptr,
                                                option.rect.size(), font);
            option.text = QStringLiteral("File");
            const QImage with = drawnControl(*style, QStyle::CE_MenuBarItem, option, nullptr, option.rect.size(),
                                             font);
            const QColor item = with.pixelColor(option.rect.right() - int(8 * scale), option.rect.center().y());
            EXPECT_GE(strongestContrast(with, without, option.rect, item), LegibilityRules::text)
                << item.name().toStdString();
            EXPECT_GE(contrast(item, black), LegibilityRules::litFillFromBlack) << item.name().toStdString();
        }
    }
}

// The collapse and close buttons of a panel group's title bar stand out from
// the bar.
TEST_P(LegibleStates, DockTitleBarButtonsReadOnTheBar)
{
    const FamilyStyle& family = GetParam();
    for (const double scale : scales) {
        install(family, scale);
        Orvel::GUI::DockPanelGroup group;
        auto* content = new QWidget(&group);
        group.addPanel(new Orvel::GUI::DockPanel(QStringLiteral("Canvas"), content, &group));
        group.resize(int(260 * scale), int(120 * scale));
        group.show();
        QCoreApplication::processEvents();
        for (const char* name : {"minimizeButton", "closeButton"}) {
            SCOPED_TRACE(testing::Message() << family.name << " @" << scale << " " << name);
            auto* button = group.findChild<QToolButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible());
            const QIcon icon = button->icon();
            const QImage with = rendered(group);
            button->setIcon(QIcon());
            const QImage without = rendered(group);
            button->setIcon(icon);
            const QRect area = button->geometry();
            const QColor bar = without.pixelColor(area.topLeft());
            EXPECT_GE(strongestContrast(with, without, area, bar), LegibilityRules::icon)
                << "on " << bar.name().toStdString();
        }
    }
}

// Where the box's frame ends along its middle row: the first pixel, coming
// from the left, that is the colour inside the box again after the frame.
int frameInnerEdge(const QImage& empty, const QColor& inside)
{
    const int y = empty.height() / 2;
    int x = 0;
    while (x < empty.width() && empty.pixelColor(x, y) == inside)
        ++x;
    while (x < empty.width() && empty.pixelColor(x, y) != inside)
        ++x;
    return x;
}

struct ComboBoxKind {
    const char* what;
    bool editable;
    bool leftTextAlign;
    bool icon;
};

const ComboBoxKind comboBoxKinds[] = {
    {"plain", false, false, false},
    {"editable", true, false, false},
    {"leftTextAlign", false, true, false},
    {"icon", false, false, true},
    {"editable leftTextAlign", true, true, false},
};

// Texts of every shape: short and long, wide and narrow letters (a run of
// narrow ones takes far more room in a fixed-pitch font), letters that reach
// past their advance on either side, texts whose ink is wider than their
// advance.
const char* const comboBoxTexts[] = {
    "Oil on canvas", "Scumble", "Pastel",  "MMMMMMMM", "Impasto glazing", "Brush size and length",
    "canvas",        "Wash",    "Sfumato", "jiffy",    "Wet on wet",      "Glaze 1:4",
    "Ivory black",   "i",       "ff",      "Jy",       "Illicit lilt",
};

constexpr double comboBoxScales[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// How much wider a box is drawn to show its whole text: an even number, so a
// centred text lands on the same subpixels.
constexpr int comboBoxWider = 200;

// A combo box of the kind holding the text, at the size it asks for made
// wider by extra pixels.
void setUpComboBox(QComboBox& box, const ComboBoxKind& kind, const QString& text, int extra)
{
    if (kind.icon)
        box.addItem(iconByPrefix(QStringLiteral("std/view_list"), QSize(16, 16)), text);
    else
        box.addItem(text);
    box.setEditable(kind.editable);
    box.setProperty(WidgetProperty::leftTextAlign, kind.leftTextAlign);
    box.ensurePolished();
    box.resize(box.sizeHint() + QSize(extra, 0));
}

// Such a combo box drawn, and drawn again without its text.
struct DrawnComboBox {
    QImage with;
    QImage empty;

    DrawnComboBox(const ComboBoxKind& kind, const QString& text, int extra)
    {
        QComboBox box;
        setUpComboBox(box, kind, text, extra);
        firstLetterOverhang = std::max(0, -box.fontMetrics().leftBearing(text.front()));
        with = rendered(box);
        box.setItemText(0, QString());
        empty = rendered(box);
    }

    QRect textInk() const { return differenceOf(with, empty); }

    // At least two pixels of the box at the scale between the frame and the
    // start of the text, less what its first letter reaches left of it; no
    // text under the arrow.
    void expectClearOfFrameAndArrow(const QRect& textInk, double scale) const;

private:
    int firstLetterOverhang = 0;
};

// What the empty box draws in the middle of its right half, clear of the
// frame and its round corners: its arrow.
QRect arrowInk(const QImage& empty, const QColor& inside, int frameEdge)
{
    QRect ink;
    const QRect within(QPoint(empty.width() / 2, empty.height() / 4),
                       QPoint(empty.width() - 1 - frameEdge, empty.height() * 3 / 4));
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (empty.pixelColor(x, y) != inside)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

void DrawnComboBox::expectClearOfFrameAndArrow(const QRect& textInk, double scale) const
{
    const QColor inside = empty.pixelColor(textInk.left(), textInk.center().y());
    const int inner = frameInnerEdge(empty, inside);
    EXPECT_GE(textInk.left() + firstLetterOverhang - inner, int(2 * scale)) << "frame ends at " << inner;
    const QRect arrow = arrowInk(empty, inside, inner);
    if (!arrow.isNull()) {
        EXPECT_LT(textInk.right(), arrow.left()) << "arrow from " << arrow.left();
    }
}

// The boxes of one style and scale that lose part of their text, and by how
// much; reported per style and scale.
class CutTally {
public:
    void add(const QString& what, int lost)
    {
        ++cases;
        if (lost <= 0)
            return;
        cut << QStringLiteral("%1 by %2").arg(what).arg(lost);
        largest = std::max(largest, lost);
    }

    void expectNone(const char* what, const FamilyStyle& family, double scale) const
    {
        EXPECT_TRUE(cut.isEmpty()) << family.name << " @" << scale << ": " << cut.size() << " of " << cases << " "
                                   << what << " cut, the largest by " << largest
                                   << " px: " << cut.join(QStringLiteral(", ")).toStdString();
    }

private:
    QStringList cut;
    int cases = 0;
    int largest = 0;
};

QString boxText(const ComboBoxKind& kind, const char* text)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(kind.what), QLatin1String(text));
}

std::string comboBoxLabel(const FamilyStyle& family, double scale, const ComboBoxKind& kind, const char* text)
{
    return (testing::Message() << family.name << " @" << scale << " " << kind.what << " \"" << text << '"')
        .GetString();
}

// A combo box at the size it asks for shows its whole text clear of its left
// frame line and beside, never under, its arrow, at every scale: plain,
// editable and "leftTextAlign" boxes, boxes with an icon, and editable
// "leftTextAlign" ones. The text is whole when a box 200 pixels wider shows
// no more of it.
TEST_P(LegibleStates, ComboBoxTextClearOfFrameAndArrow)
{
    const FamilyStyle& family = GetParam();
    for (const double scale : comboBoxScales) {
        install(family, scale);
        CutTally tally;
        for (const ComboBoxKind& kind : comboBoxKinds) {
            for (const char* text : comboBoxTexts) {
                SCOPED_TRACE(comboBoxLabel(family, scale, kind, text));
                const DrawnComboBox box(kind, QString::fromLatin1(text), 0);
                const QRect textInk = box.textInk();
                if (!textInk.isNull())
                    box.expectClearOfFrameAndArrow(textInk, scale);
                tally.add(boxText(kind, text),
                          DrawnComboBox(kind, QString::fromLatin1(text), comboBoxWider).textInk().width()
                              - textInk.width());
            }
        }
        tally.expectNone("boxes", family, scale);
    }
}

// Fonts an application gives a popup's item (Qt::FontRole), each setting one
// thing and leaving the others to the list's font; the first leaves the item
// without a font of its own.
struct ItemFont {
    const char* what;
    QFont (*make)();
};

const ItemFont itemFonts[] = {
    {"", nullptr},
    {"italic",
     [] {
         QFont font;
         font.setItalic(true);
         return font;
     }},
    {"bold",
     [] {
         QFont font;
         font.setWeight(QFont::Bold);
         return font;
     }},
    // A font named by its family alone, as QFont(family) makes it: its size
    // (12 points) is not set, so the list's size holds.
    {"monospace", [] { return QFont(QStringLiteral("monospace")); }},
    {"larger",
     [] {
         QFont font;
         font.setPixelSize(QApplication::font().pixelSize() * 3 / 2);
         return font;
     }},
};

QString itemText(const ComboBoxKind& kind, const char* text, const ItemFont& font)
{
    const QString plain = boxText(kind, text);
    return font.make ? plain + QStringLiteral(" (%1)").arg(QLatin1String(font.what)) : plain;
}

// The popup list of such a combo box, its item in the given font, opened as
// a click opens it: its width and its box's, and its list drawn, and drawn
// again with the item's text taken away while it stays open. A space stands
// in for the text, so that a plain list's row stays as high as the item's
// font makes it.
struct OpenedPopup {
    QImage with;
    QImage empty;
    int width = 0;
    int boxWidth = 0;

    OpenedPopup(const ComboBoxKind& kind, const QString& text, const ItemFont& font, int extra)
    {
        QComboBox box;
        setUpComboBox(box, kind, text, extra);
        if (font.make)
            box.setItemData(0, font.make(), Qt::FontRole);
        box.showPopup();
        QWidget* list = box.view()->viewport();
        width = list->window()->width();
        boxWidth = box.width();
        with = rendered(*list);
        box.setItemText(0, QStringLiteral(" "));
        empty = rendered(*list);
        box.hidePopup();
    }

    QRect textInk() const { return differenceOf(with, empty); }
};

// Every row of a combo box's popup list shows its whole text, for every kind
// of box at every scale, in the list's font and in fonts of the item's own,
// and the list is never narrower than its box: a row is whole when the popup
// of a box 200 pixels wider shows no more of it.
TEST_P(LegibleStates, ComboBoxPopupShowsWholeItems)
{
    const FamilyStyle& family = GetParam();
    for (const double scale : comboBoxScales) {
        install(family, scale);
        CutTally tally;
        for (const ComboBoxKind& kind : comboBoxKinds) {
            for (const char* text : comboBoxTexts) {
                for (const ItemFont& font : itemFonts) {
                    SCOPED_TRACE(comboBoxLabel(family, scale, kind, text) + " " + font.what);
                    const OpenedPopup popup(kind, QString::fromLatin1(text), font, 0);
                    EXPECT_GE(popup.width, popup.boxWidth);
                    const OpenedPopup roomy(kind, QString::fromLatin1(text), font, comboBoxWider);
                    ASSERT_LT(roomy.width, QGuiApplication::primaryScreen()->availableGeometry().width())
                        << "the wider box's popup would be cut by the screen";
                    tally.add(itemText(kind, text, font), roomy.textInk().width() - popup.textInk().width());
                }
            }
        }
        tally.expectNone("popups", family, scale);
    }
}

// Changes to a box after its list first opened, each making the widest row
// wider.
struct ItemChange {
    const char* what;
    void (*apply)(QComboBox& box);
};

const ItemChange itemChanges[] = {
    {"a longer item added", [](QComboBox& box) { box.addItem(QStringLiteral("Impasto glazing on canvas")); }},
    {"the item's text made longer",
     [](QComboBox& box) { box.setItemText(0, QStringLiteral("Impasto glazing on canvas")); }},
    {"the item given a larger font",
     [](QComboBox& box) {
         QFont font;
         font.setPixelSize(QApplication::font().pixelSize() * 2);
         box.setItemData(0, font, Qt::FontRole);
     }},
    {"the box given a larger font",
     [](QComboBox& box) {
         QFont font = box.font();
         font.setPixelSize(font.pixelSize() * 2);
         box.setFont(font);
     }},
};

int openedPopupWidth(QComboBox& box)
{
    box.showPopup();
    const int width = box.view()->window()->width();
    box.hidePopup();
    return width;
}

// A list opened again after its box changed is as wide as the list of a box
// of the same width that had the change before its list first opened: what
// the style keeps between openings follows the items, their fonts and the
// box's font.
TEST_P(LegibleStates, ComboBoxPopupFollowsItsItems)
{
    const FamilyStyle& family = GetParam();
    for (const double scale : scales) {
        install(family, scale);
        for (const ComboBoxKind& kind : comboBoxKinds) {
            for (const ItemChange& change : itemChanges) {
                SCOPED_TRACE(comboBoxLabel(family, scale, kind, "Wash") + ", " + change.what);
                QComboBox changed;
                setUpComboBox(changed, kind, QStringLiteral("Wash"), 0);
                openedPopupWidth(changed);
                change.apply(changed);
                QComboBox fresh;
                setUpComboBox(fresh, kind, QStringLiteral("Wash"), 0);
                change.apply(fresh);
                fresh.resize(changed.size());
                EXPECT_EQ(openedPopupWidth(changed), openedPopupWidth(fresh));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Family, LegibleStates, ::testing::ValuesIn(familyStyles), familyStyleName);

}  // namespace
