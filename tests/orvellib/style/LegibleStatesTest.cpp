// What stays readable when a widget changes state, in every style at both
// scales: icons in selected and plain rows, the text of a lit menu-bar item, a
// selection in a disabled view, the buttons on a dock's title bar and the text
// of a combo box between its frame and its arrow. Each case draws the real
// widget or element and measures the pixels it adds against what lies under
// them.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/Contrast.h"
#include "tests/orvellib/style/harness/FamilyStyles.h"
#include "tests/orvellib/style/harness/LegibilityRules.h"

#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/style/resources/IconByPrefix.h"
#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPixmapCache>
#include <QStyleOptionMenuItem>
#include <QToolButton>

#include <gtest/gtest.h>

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
TEST(LegibleStates, ItemIconsReadOnSelectedAndPlainRows)
{
    for (const FamilyStyle& family : familyStyles) {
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
}

// A selection in a disabled view stands out from the view like disabled text,
// and its disabled text reads on it as well.
TEST(LegibleStates, SelectionInDisabledViewStandsOut)
{
    for (const FamilyStyle& family : familyStyles) {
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
}

struct MenuBarState {
    const char* what;
    QStyle::State state;
};

// The text of a hovered, selected or pressed menu-bar item reads on the item,
// and a lit item is a colour rather than a black hole in the bar.
TEST(LegibleStates, LitMenuBarItemTextReads)
{
    const MenuBarState states[] = {
        {"hovered", QStyle::State_Enabled | QStyle::State_MouseOver},
        {"selected", QStyle::State_Enabled | QStyle::State_Selected},
        {"pressed", QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Sunken},
    };
    const QColor black(0, 0, 0);
    for (const FamilyStyle& family : familyStyles) {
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
                const QImage with = drawnControl(*style, QStyle::CE_MenuBarItem, option, nullptr,
                                                 option.rect.size(), font);
                const QColor item = with.pixelColor(option.rect.right() - int(8 * scale),
                                                    option.rect.center().y());
                EXPECT_GE(strongestContrast(with, without, option.rect, item), LegibilityRules::text)
                    << item.name().toStdString();
                EXPECT_GE(contrast(item, black), LegibilityRules::litFillFromBlack) << item.name().toStdString();
            }
        }
    }
}

// The collapse and close buttons of a panel group's title bar stand out from
// the bar.
TEST(LegibleStates, DockTitleBarButtonsReadOnTheBar)
{
    for (const FamilyStyle& family : familyStyles) {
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
    // Held on the modern and shadowed levels only, which size their boxes
    // for the room their label and line edit keep beside the text; the
    // classic level keeps Qt's width.
    bool modernOnly;
};

// A combo box of the kind holding the text, drawn at the size it asks for made
// wider by extra pixels, and drawn again without its text.
struct DrawnComboBox {
    QImage with;
    QImage empty;

    DrawnComboBox(const ComboBoxKind& kind, const QString& text, int extra)
    {
        QComboBox box;
        box.addItem(text);
        box.setEditable(kind.editable);
        box.setProperty(WidgetProperty::leftTextAlign, kind.leftTextAlign);
        box.ensurePolished();
        box.resize(box.sizeHint() + QSize(extra, 0));
        with = rendered(box);
        box.setItemText(0, QString());
        empty = rendered(box);
    }

    QRect textInk() const { return differenceOf(with, empty); }
};

// A combo box at the size it asks for shows its whole text clear of its left
// frame line and beside, never under, its arrow: plain boxes, and on the
// modern levels editable and "leftTextAlign" ones, whose text starts further
// into the box.
TEST(LegibleStates, ComboBoxTextClearOfFrameAndArrow)
{
    const ComboBoxKind kinds[] = {
        {"plain", false, false, false},
        {"editable", true, false, true},
        {"leftTextAlign", false, true, true},
    };
    for (const FamilyStyle& family : familyStyles) {
        for (const double scale : scales) {
            install(family, scale);
            for (const ComboBoxKind& kind : kinds) {
                if (kind.modernOnly && family.row->level == StyleLevel::Classic)
                    continue;
                for (const char* text : {"Oil on canvas", "canvas", "Wash", "Ellipse tool"}) {
                    SCOPED_TRACE(testing::Message()
                                 << family.name << " @" << scale << " " << kind.what << " \"" << text << "\"");
                    const DrawnComboBox box(kind, QString::fromLatin1(text), 0);
                    const QImage& empty = box.empty;
                    const QRect textInk = box.textInk();
                    ASSERT_FALSE(textInk.isNull());
                    const QColor inside = empty.pixelColor(empty.width() / 2, empty.height() / 2);
                    const int inner = frameInnerEdge(empty, inside);
                    // At least two pixels of the box, at the scale, between frame and text.
                    EXPECT_GE(textInk.left() - inner, int(2 * scale)) << "frame ends at " << inner;
                    // The text is whole: a wider box shows no more of it. A
                    // centred text may land a pixel apart in the wider box.
                    const QRect wideInk =
                        DrawnComboBox(kind, QString::fromLatin1(text), int(100 * scale)).textInk();
                    const int slack = kind.editable || kind.leftTextAlign ? 0 : 1;
                    EXPECT_GE(textInk.width() + slack, wideInk.width())
                        << "shows " << textInk.width() << " of " << wideInk.width() << " pixels";
                    // What the empty box draws in the middle of its right half,
                    // clear of the frame and its round corners, is its arrow.
                    QRect arrowInk;
                    const QRect within(QPoint(empty.width() / 2, empty.height() / 4),
                                       QPoint(empty.width() - 1 - inner, empty.height() * 3 / 4));
                    for (int y = within.top(); y <= within.bottom(); ++y)
                        for (int x = within.left(); x <= within.right(); ++x)
                            if (empty.pixelColor(x, y) != inside)
                                arrowInk |= QRect(x, y, 1, 1);
                    if (!arrowInk.isNull()) {
                        EXPECT_LT(textInk.right(), arrowInk.left()) << "arrow from " << arrowInk.left();
                    }
                }
            }
        }
    }
}

}  // namespace
