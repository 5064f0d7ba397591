// Push buttons, menu items and menu bars of the three levels, by pixels.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/WidgetProperties.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

QStyleOptionButton flatButton(QStyle::State state)
{
    QStyleOptionButton button;
    button.rect = QRect(0, 0, 40, 20);
    button.features = QStyleOptionButton::Flat;
    button.state = state;
    button.palette.setColor(QPalette::Button, Qt::blue);
    return button;
}

// At Classic level, scale 1, a hovered, enabled flat button gets a translucent fill of its Button
// colour. The fill covers the rectangle's first 39 columns and 19 rows. Pixel (38, 18) matches the
// expected fill, while column 39 and row 19 stay bare canvas.
TEST(PushButtonBevel, FlatButtonGetsTheTranslucentFillOnlyWhenHoveredAndReleased)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QImage expected = canvas();
    // The expected fill is painted onto a fresh canvas with the same colour and alpha 102, so
    // blending against the background matches the style's output exactly.
    QPainter(&expected).fillRect(QRect(0, 0, 39, 19), QColor(0, 0, 255, 102));
    const QImage hovered = drawnControl(*style, QStyle::CE_PushButtonBevel,
                                        flatButton(QStyle::State_Enabled | QStyle::State_MouseOver));
    EXPECT_EQ(hovered.pixelColor(5, 5), expected.pixelColor(5, 5));
    EXPECT_EQ(hovered.pixelColor(38, 18), expected.pixelColor(38, 18));
    EXPECT_EQ(hovered.pixelColor(39, 10), canvasColour);
    EXPECT_EQ(hovered.pixelColor(10, 19), canvasColour);
    // State_None is zero, so each state here keeps just one of the two needed flags: enabled but
    // not hovered, or hovered but disabled. Either way the image must equal an untouched canvas.
    for (const QStyle::State state :
         {QStyle::State_Enabled | QStyle::State_None, QStyle::State_MouseOver | QStyle::State_None}) {
        SCOPED_TRACE(int(state));
        EXPECT_EQ(drawnControl(*style, QStyle::CE_PushButtonBevel, flatButton(state)), canvas());
    }
}

// At Modern level, label text takes HighlightedText (red) when the button is enabled and either
// hovered or sunken. Otherwise it takes ButtonText (blue), and that includes a hovered but
// disabled button.
TEST(PushButtonLabel, ModernTextRoleFollowsHoverAndEnabled)
{
    const OrvelStyle* style = installLevel(Level::Modern, 1.0);
    struct Row {
        QStyle::State state;
        QColor colour;
    };
    const Row rows[] = {{QStyle::State_Enabled | QStyle::State_MouseOver, Qt::red},
                        {QStyle::State_Enabled | QStyle::State_Sunken, Qt::red},
                        {QStyle::State_Enabled | QStyle::State_None, Qt::blue},
                        {QStyle::State_MouseOver | QStyle::State_None, Qt::blue}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.state));
        QStyleOptionButton button;
        button.rect = QRect(0, 0, 60, 30);
        button.text = QStringLiteral("Wx");
        button.state = row.state;
        button.palette.setColor(QPalette::HighlightedText, Qt::red);
        button.palette.setColor(QPalette::ButtonText, Qt::blue);
        const QImage image = drawnControl(*style, QStyle::CE_PushButtonLabel, button, nullptr, QSize(60, 30),
                                          sharpFont());
        // The chosen colour must appear and the other one must be absent, so mixing both roles in
        // one label fails the row.
        EXPECT_FALSE(pixelsOf(image, row.colour).isNull());
        EXPECT_TRUE(pixelsOf(image, row.colour == Qt::red ? Qt::blue : Qt::red).isNull());
    }
}

// At Classic level the wrapping decision comes from the widget's shape property rather than the
// option. The same option is drawn once for a PushWrapText button and once for a plain one.
TEST(PushButtonLabel, ClassicWrapsOnlyPushWrapTextButtons)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QPushButton plain;
    QPushButton wrapping;
    wrapping.setProperty(WidgetProperty::shape, Shape::PushWrapText);
    QStyleOptionButton button;
    button.rect = QRect(0, 0, 60, 60);
    button.text = QStringLiteral("Wide words wrap here");
    button.state = QStyle::State_Enabled;
    // The option's font metrics are set from the same font the image is drawn with, so the style
    // measures the text exactly as it paints it.
    button.fontMetrics = QFontMetrics(sharpFont());
    const int lineHeight = QFontMetrics(sharpFont()).height();
    const QRect wrapped =
        inkOf(drawnControl(*style, QStyle::CE_PushButtonLabel, button, &wrapping, QSize(60, 60), sharpFont()));
    const QRect single =
        inkOf(drawnControl(*style, QStyle::CE_PushButtonLabel, button, &plain, QSize(60, 60), sharpFont()));
    // "Wide words wrap here" in 60 pixels must spill over more than two line heights when wrapped,
    // and stay below two when drawn on a single line.
    EXPECT_GT(wrapped.height(), 2 * lineHeight);
    EXPECT_LT(single.height(), 2 * lineHeight);
}

// Records where the check marks and sub-menu arrows of menu items go.
template <typename Base>
class IndicatorRecordingStyle : public Base {
public:
    // Mutable because drawPrimitive is const. Each entry keeps the primitive and the rectangle it
    // was asked to fill, in call order.
    mutable std::vector<std::pair<QStyle::PrimitiveElement, QRect>> indicators;

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The rectangle is recorded before delegating, so the test sees exactly the geometry the
        // menu item chose, whatever the base style then paints.
        indicators.emplace_back(element, option->rect);
        Base::drawPrimitive(element, option, painter, widget);
    }
};

// Builds a 200 by 24 enabled row with a 16-pixel icon column and a 60-pixel tab column. ButtonText
// is black, so pixelsOf(..., Qt::black) finds the text ink.
QStyleOptionMenuItem menuItem(QStyleOptionMenuItem::MenuItemType type, const QString& text)
{
    QStyleOptionMenuItem item;
    item.rect = QRect(0, 0, 200, 24);
    item.menuItemType = type;
    item.text = text;
    item.state = QStyle::State_Enabled;
    item.maxIconWidth = 16;
    item.tabWidth = 60;
    item.font = sharpFont();
    item.palette.setColor(QPalette::ButtonText, Qt::black);
    return item;
}

// A style is built directly here and scaled by setScale rather than through installLevel. The
// check-mark square is 13 by 13 at scale 1 and 25 by 25 at scale 2.
TEST(MenuItem, CheckMarkSquareGrowsWithTheScale)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        IndicatorRecordingStyle<OrvelStyle> style;
        style.setScale(scale);
        QStyleOptionMenuItem item = menuItem(QStyleOptionMenuItem::Normal, QStringLiteral("Check"));
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        item.checked = true;
        drawnControl(style, QStyle::CE_MenuItem, item, nullptr, QSize(200, 24));
        // Exactly one primitive must be drawn for a checked normal item, and it is the check mark,
        // so no arrow or other indicator appears. ASSERT guards the [0] index below.
        ASSERT_EQ(style.indicators.size(), 1u);
        EXPECT_EQ(style.indicators[0].first, QStyle::PE_IndicatorMenuCheckMark);
        EXPECT_EQ(style.indicators[0].second.size(), scale == 1.0 ? QSize(13, 13) : QSize(25, 25));
    }
}

// The separator line colour is the 50 mix of the disabled Window and WindowText colours. Without a
// title the line runs from x 5 to 194 on row 11, leaving 5 pixels on each side of the 200-pixel
// row.
TEST(MenuItem, SeparatorLineStartsAfterItsTitle)
{
    OrvelStyle style;
    QStyleOptionMenuItem item = menuItem(QStyleOptionMenuItem::Separator, QString());
    item.palette.setColor(QPalette::Disabled, QPalette::Window, QColor(200, 200, 200));
    item.palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 0, 0));
    const QColor line = mixColors(QColor(200, 200, 200), QColor(0, 0, 0), 50);
    const QRect bare = pixelsOf(drawnControl(style, QStyle::CE_MenuItem, item, nullptr, QSize(200, 24)), line);
    EXPECT_EQ(bare, QRect(5, 11, 190, 1));
    item.text = QStringLiteral("Title");
    const int title = QFontMetrics(item.font).horizontalAdvance(item.text);
    const QRect titled = pixelsOf(drawnControl(style, QStyle::CE_MenuItem, item, nullptr, QSize(200, 24)), line);
    // With a title the line begins after the 5-pixel inset, the title's advance and another
    // 5-pixel gap. Its right end stays at 194.
    EXPECT_EQ(titled.left(), 5 + 5 + title);
    EXPECT_EQ(titled.right(), 194);
}

TEST(MenuItem, ShortcutRightOfTheTextRectangleAndDefaultItemBold)
{
    OrvelStyle style;
    // Text rectangle: right edge 199 − 60 − 15 + 1 = 125.
    const QImage split = drawnControl(style, QStyle::CE_MenuItem,
                                      menuItem(QStyleOptionMenuItem::Normal, QStringLiteral("Open\tCtrl+O")),
                                      nullptr, QSize(200, 24));
    const QImage plain = drawnControl(style, QStyle::CE_MenuItem,
                                      menuItem(QStyleOptionMenuItem::Normal, QStringLiteral("Open")), nullptr,
                                      QSize(200, 24));
    // The shortcut after the tab is drawn beyond column 125, while "Open" alone ends before it.
    EXPECT_GT(pixelsOf(split, Qt::black).right(), 125);
    EXPECT_LT(pixelsOf(plain, Qt::black).right(), 125);
    // The first 125 columns are identical, so adding a shortcut does not move or change the
    // label's own text.
    EXPECT_EQ(split.copy(0, 0, 125, 24), plain.copy(0, 0, 125, 24));

    // A DefaultItem is drawn bold, which the test detects only as wider black ink for the same
    // word.
    const QImage bold = drawnControl(style, QStyle::CE_MenuItem,
                                     menuItem(QStyleOptionMenuItem::DefaultItem, QStringLiteral("Open")), nullptr,
                                     QSize(200, 24));
    EXPECT_GT(pixelsOf(bold, Qt::black).width(), pixelsOf(plain, Qt::black).width());
}

// Checking an item with an icon adds a highlight square behind the icon at Classic and Modern
// levels. At DarkShadow the square appears only when the menu widget carries the IconMenu shape.
TEST(MenuItem, HighlightSquareBehindACheckedIconByLevel)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    struct Row {
        Level level;
        bool iconMenu;
        bool square;
    };
    const Row rows[] = {{Level::Classic, false, true},
                        {Level::Modern, false, true},
                        {Level::DarkShadow, false, false},
                        {Level::DarkShadow, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << levelName(row.level) << " icon menu " << row.iconMenu);
        const OrvelStyle* style = installLevel(row.level, 1.0);
        QWidget menu;
        if (row.iconMenu)
            menu.setProperty(WidgetProperty::shape, Shape::IconMenu);
        QStyleOptionMenuItem item = menuItem(QStyleOptionMenuItem::Normal, QStringLiteral("Icon"));
        item.icon = QIcon(pixmap);
        // The icon column of 24 is wider than the 16-pixel icon, leaving room for a square around
        // it.
        item.maxIconWidth = 24;
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        const QImage unchecked = drawnControl(*style, QStyle::CE_MenuItem, item, &menu, QSize(200, 24));
        item.checked = true;
        const QImage checked = drawnControl(*style, QStyle::CE_MenuItem, item, &menu, QSize(200, 24));
        // The square is detected only as a pixel difference between the checked and unchecked
        // drawings.
        EXPECT_EQ(checked != unchecked, row.square);
    }
}

// The empty area of a menu bar is painted only for a bar that belongs to a QMainWindow. A bar
// parented to a plain widget leaves the canvas untouched.
TEST(MenuBarEmptyArea, PaintedOnlyUnderAMainWindow)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QStyleOption option;
    option.rect = QRect(0, 0, 60, 30);
    option.state = QStyle::State_Enabled;
    QWidget window;
    QMenuBar loose(&window);
    EXPECT_EQ(drawnControl(*style, QStyle::CE_MenuBarEmptyArea, option, &loose), canvas());
    QMainWindow main;
    QMenuBar* bar = main.menuBar();
    EXPECT_NE(drawnControl(*style, QStyle::CE_MenuBarEmptyArea, option, bar), canvas());
}

}  // namespace
