// Tab layouts, tab shapes and the bold current tab of the three levels.
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/gui/tabs/TabBar.h"
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionTab>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// A solid 16 × 16 icon whose width feeds the icon and text offsets in the layout table.
QIcon squareIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

struct Layout {
    QRect text;
    QRect icon;
};

// Classic layouts come from OrvelStyle::classicTabLayout. Every other level relies on installLevel
// having returned a ModernStyle, whose tabLayout fills the same two rectangles.
Layout layoutOf(const OrvelStyle& style, Level level, const QStyleOptionTab& tab, const QWidget* widget)
{
    Layout layout;
    if (level == Level::Classic)
        style.classicTabLayout(&tab, widget, &layout.text, &layout.icon);
    else
        qobject_cast<const ModernStyle*>(&style)->tabLayout(&tab, widget, &layout.text, &layout.icon);
    return layout;
}

// Worked example for the first row: 10 + 4 + 16 + 4 = 34 on the left and 109 − 4 − 16 − 4 = 85 on
// the right, the buttons taking 16 on each side. With an icon, the text starts a further 16 + 4
// on, at 54.
TEST(TabLayout, TextAndIconRectanglesByLevelButtonsAndIcon)
{
    struct Row {
        const char* name;
        Level level;
        double scale;
        QTabBar::Shape shape;
        Qt::LayoutDirection direction;
        bool icon;
        bool buttons;  // 16 × 16 on both sides
        bool leftIconProperty;
        int textLeft;
        int textRight;
        int iconLeft;  // −1: no icon
    };
    // Tab rectangle (10, 0, 100, 30): left 10, right 109; u = 4 at scale 1.
    const Row rows[] = {
        {"classic, buttons", Level::Classic, 1, QTabBar::RoundedNorth, Qt::LeftToRight, false, true, false, 34, 85,
         -1},
        {"classic, buttons and icon", Level::Classic, 1, QTabBar::RoundedNorth, Qt::LeftToRight, true, true, false,
         54, 85, 34},
        {"classic right to left", Level::Classic, 1, QTabBar::RoundedNorth, Qt::RightToLeft, true, true, false, 34,
         65, 70},
        {"classic triangular keeps hPad 2", Level::Classic, 1, QTabBar::TriangularNorth, Qt::LeftToRight, false,
         false, false, 14, 105, -1},
        {"modern icon centred", Level::Modern, 1, QTabBar::RoundedNorth, Qt::LeftToRight, true, false, false, 34,
         105, 51},
        {"modern icon on the left", Level::Modern, 1, QTabBar::RoundedNorth, Qt::LeftToRight, true, false, true,
         34, 105, 14},
        {"modern buttons", Level::DarkShadow, 1, QTabBar::RoundedNorth, Qt::LeftToRight, false, true, false, 34,
         85, -1},
        {"modern small scale keeps 2", Level::Modern, 0.5, QTabBar::RoundedNorth, Qt::LeftToRight, false, false,
         false, 12, 107, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The left-icon property goes on the bar's parent, not on the bar. Only the "modern icon
        // on the left" row sets it, and only that row moves the icon from 51 to 14.
        const OrvelStyle* style = installLevel(row.level, row.scale);
        QWidget parent;
        parent.setProperty(WidgetProperty::leftTabHeaderIcon, row.leftIconProperty);
        QWidget bar(&parent);
        QStyleOptionTab tab;
        tab.rect = QRect(10, 0, 100, 30);
        tab.shape = row.shape;
        tab.direction = row.direction;
        tab.state = QStyle::State_Enabled;
        if (row.icon) {
            tab.icon = squareIcon();
            tab.iconSize = QSize(16, 16);
        }
        if (row.buttons) {
            tab.leftButtonSize = QSize(16, 16);
            tab.rightButtonSize = QSize(16, 16);
        }
        const Layout layout = layoutOf(*style, row.level, tab, &bar);
        EXPECT_EQ(layout.text.left(), row.textLeft);
        EXPECT_EQ(layout.text.right(), row.textRight);
        // Rows without an icon compare −1 with −1, so their icon rectangle is not checked.
        EXPECT_EQ(row.iconLeft < 0 ? -1 : layout.icon.left(), row.iconLeft);
        // The public sub-element rectangle must agree with the layout helper, so the helper is
        // what a real tab bar uses for its text.
        EXPECT_EQ(style->subElementRect(QStyle::SE_TabBarTabText, &tab, &bar), layout.text);
    }
}

// A west tab is 100 long along y (40 to 139), yet the expected text edges 24 and 75 are the same
// for both levels. The layout is worked out along the tab's length, with 12-pixel buttons and no
// widget.
TEST(TabLayout, VerticalTabsAreLaidOutAlongTheirLength)
{
    for (const Level level : {Level::Classic, Level::Modern}) {
        SCOPED_TRACE(levelName(level));
        const OrvelStyle* style = installLevel(level, 1.0);
        QStyleOptionTab tab;
        tab.rect = QRect(0, 40, 30, 100);
        tab.shape = QTabBar::RoundedWest;
        tab.leftButtonSize = QSize(12, 16);
        tab.rightButtonSize = QSize(12, 16);
        const Layout layout = layoutOf(*style, level, tab, nullptr);
        EXPECT_EQ(layout.text.left(), 24);
        EXPECT_EQ(layout.text.right(), 75);
    }
}

// A real TabBar with closable tabs supplies the tab rectangle and the close-button size. The text
// rectangle of the last tab must be at least as wide as its label.
TEST(TabLayout, TextOfATabWithCloseButtonsFitsTheTabsSize)
{
    struct Row {
        Level level;
        QTabBar::Shape shape;
    };
    const Row rows[] = {{Level::Classic, QTabBar::TriangularNorth},
                        {Level::Classic, QTabBar::RoundedNorth},
                        {Level::Modern, QTabBar::RoundedNorth},
                        {Level::DarkShadow, QTabBar::RoundedNorth}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << levelName(row.level) << " shape " << row.shape);
        const OrvelStyle* style = installLevel(row.level, 1.0);
        Orvel::GUI::TabBar bar;
        bar.setShape(row.shape);
        bar.setTabsClosable(true);
        bar.addTab(QStringLiteral("Current title"));
        bar.addTab(QStringLiteral("Other title"));
        bar.resize(bar.sizeHint());
        bar.show();
        QStyleOptionTab tab;
        tab.rect = bar.tabRect(1);
        tab.shape = row.shape;
        tab.text = bar.tabText(1);
        tab.position = QStyleOptionTab::End;
        // The close button may sit on either side depending on the style, so both sides are read;
        // the assertion only needs one of them.
        if (QWidget* close = bar.tabButton(1, QTabBar::RightSide))
            tab.rightButtonSize = close->size();
        if (QWidget* close = bar.tabButton(1, QTabBar::LeftSide))
            tab.leftButtonSize = close->size();
        ASSERT_TRUE(tab.rightButtonSize.isValid() || tab.leftButtonSize.isValid());
        QFont font = bar.font();
        // Non-classic levels draw the current tab bold, so the label is measured with the bold
        // font to match the wider advance.
        if (row.level != Level::Classic)
            font.setWeight(QFont::Bold);
        const int textWidth = QFontMetrics(font).horizontalAdvance(tab.text);
        EXPECT_GE(style->subElementRect(QStyle::SE_TabBarTabText, &tab, &bar).width(), textWidth);
    }
}

// Only the tab shape is drawn, onto an opaque canvas of a colour the style never uses. Comparing
// whole images then shows whether anything was drawn.
QImage tabImage(const QStyle& style, const QStyleOptionTab& tab, const QWidget* widget = nullptr)
{
    QImage image(60, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 0, 250));
    QPainter painter(&image);
    style.drawControl(QStyle::CE_TabBarTabShape, &tab, &painter, widget);
    return image;
}

// The rectangle spans x = 5 to 44, which is why the shape tests look at columns 44 and 45.
QStyleOptionTab shapeOption(QTabBar::Shape shape, QStyleOptionTab::TabPosition position, bool selected)
{
    QStyleOptionTab tab;
    tab.rect = QRect(5, 2, 40, 24);
    tab.shape = shape;
    tab.position = position;
    tab.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    return tab;
}

// Counts the pixels in column x that differ from the canvas fill.
int paintedInColumn(const QImage& image, int x)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        painted += image.pixel(x, y) != qRgb(250, 0, 250);
    return painted;
}

// At the classic level a rounded tab must leave the canvas exactly as it was, while a triangular
// tab must change it.
TEST(TabShape, ClassicDrawsOnlyTriangularTabs)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QImage untouched(60, 30, QImage::Format_ARGB32_Premultiplied);
    untouched.fill(QColor(250, 0, 250));
    EXPECT_EQ(tabImage(*style, shapeOption(QTabBar::RoundedNorth, QStyleOptionTab::Middle, true)), untouched);
    EXPECT_NE(tabImage(*style, shapeOption(QTabBar::TriangularNorth, QStyleOptionTab::Middle, true)), untouched);
}

// Column 45 lies just past the tab rectangle and must stay empty. Column 44 has fewer painted
// pixels for the end tab, whose corner is rounded.
TEST(TabShape, ModernLastTabIsNotWidened)
{
    const OrvelStyle* style = installLevel(Level::Modern, 1.0);
    const QImage middle = tabImage(*style, shapeOption(QTabBar::RoundedNorth, QStyleOptionTab::Middle, false));
    const QImage last = tabImage(*style, shapeOption(QTabBar::RoundedNorth, QStyleOptionTab::End, false));
    // The right edge column (x = 44): the last tab rounds its corner there,
    // the others run on into the next tab.
    EXPECT_GT(paintedInColumn(middle, 44), paintedInColumn(last, 44));
    EXPECT_EQ(paintedInColumn(middle, 45), 0);
}

// Point (25, 14) lies inside the tab rectangle (5, 2, 40, 24), so a lone tab must be filled there
// with the palette's active tab header colour.
TEST(TabShape, ShadowSingleTabIsFilledWithTheHeaderColour)
{
    const OrvelStyle* style = installLevel(Level::DarkShadow, 1.0);
    const QColor header = lookupExtendedColor(*style->extendedPalette(), ExtendedColorId::ActiveTabHeaderColor,
                                              QColor());
    ASSERT_TRUE(header.isValid());
    const QImage image = tabImage(*style, shapeOption(QTabBar::RoundedNorth, QStyleOptionTab::OnlyOneTab, false));
    EXPECT_EQ(image.pixelColor(25, 14), header);
}

// An invalid colour in the property must draw exactly like a widget without it, while a valid red
// must reach the selected tab's interior at (25, 14).
TEST(TabShape, InvalidActiveTabColourIsIgnored)
{
    for (const Level level : {Level::Modern, Level::DarkShadow}) {
        SCOPED_TRACE(levelName(level));
        const OrvelStyle* style = installLevel(level, 1.0);
        const QStyleOptionTab tab = shapeOption(QTabBar::RoundedNorth, QStyleOptionTab::Middle, true);
        QWidget plain;
        QWidget invalid;
        invalid.setProperty(WidgetProperty::activeTabColor, QColor());
        QWidget red;
        red.setProperty(WidgetProperty::activeTabColor, QColor(Qt::red));
        EXPECT_EQ(tabImage(*style, tab, &invalid), tabImage(*style, tab, &plain));
        EXPECT_EQ(tabImage(*style, tab, &red).pixelColor(25, 14), QColor(Qt::red));
    }
}

// Records the text and font weight every tab label is drawn with.
class LabelRecordingStyle : public ModernStyle {
public:
    // One entry per tab label drawn: its text, the painter font's weight at that moment and
    // whether the tab was selected.
    struct Label {
        QString text;
        int weight;
        bool selected;
    };
    // Mutable because drawControl is const; the test reads and clears it between paints.
    mutable std::vector<Label> labels;

    // Records before forwarding, so the weight is the one the modern style set up for the label.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_TabBarTabLabel) {
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option))
                labels.push_back({tab->text, painter->font().weight(), tab->state.testFlag(State_Selected)});
        }
        ModernStyle::drawControl(element, option, painter, widget);
    }
};

// A 160-pixel, non-expanding bar without scroll buttons cannot show the long current title, so its
// label must be elided. QApplication takes ownership of the style, and the test resets the style
// to Fusion so later tests do not draw with the recorder.
TEST(TabLabel, CurrentTabIsBoldAndElidedToItsLabel)
{
    auto* style = new LabelRecordingStyle;
    QApplication::setStyle(style);
    Orvel::GUI::TabBar bar;
    bar.setElideMode(Qt::ElideRight);
    bar.setExpanding(false);
    bar.addTab(QStringLiteral("A rather long title for the current tab that cannot fit"));
    bar.addTab(QStringLiteral("Other"));
    bar.setCurrentIndex(0);
    bar.resize(160, 40);
    bar.setUsesScrollButtons(false);
    // Drops labels recorded by any earlier painting, so only the drawing done by grab() is
    // checked.
    style->labels.clear();
    bar.grab();
    bool sawSelected = false;
    for (const auto& label : style->labels) {
        if (!label.selected)
            continue;
        sawSelected = true;
        EXPECT_EQ(label.weight, QFont::Bold);
        EXPECT_TRUE(label.text.endsWith(QChar(0x2026))) << label.text.toStdString();
        // Removing the trailing ellipsis (U+2026) must leave a prefix of the full title, so the
        // text was elided rather than replaced.
        EXPECT_TRUE(bar.tabText(0).startsWith(label.text.left(label.text.size() - 1)));
    }
    EXPECT_TRUE(sawSelected);
    QApplication::setStyle(QStringLiteral("Fusion"));
}

}  // namespace
