// Primitive elements checked by their pixels, painted into small images.
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/primitives/PrimitiveArrows.h"
#include "orvellib/style/primitives/PrimitiveIndicators.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/support/StylePanel.h"
#include "orvellib/style/WidgetProperties.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// A distinct opaque fill, so any pixel a primitive touches can be found by comparing it with a
// fresh blank image of the same size.
QImage blank(QSize size = QSize(48, 32))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 0, 250));
    return image;
}

// Paints with no widget unless one is given, so primitives that read widget properties see none by
// default.
QImage drawn(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
             const QWidget* widget = nullptr, QSize size = QSize(48, 32))
{
    QImage image = blank(size);
    QPainter painter(&image);
    style.drawPrimitive(element, &option, &painter, widget);
    return image;
}

// When both flags are set, partial wins over checked for the check box, while the radio button
// ignores NoChange and shows checked. Without State_Enabled, each name ends in "-disabled". Sunken
// together with On gives the "clicked" variant.
TEST(PrimitiveSkins, ChosenByStateWithPartialFirst)
{
    using S = QStyle;
    struct Row {
        S::State state;
        const char* checkBox;
        const char* radioButton;
    };
    const Row rows[] = {
        {S::State_NoChange, "skin/checkbox-partial-disabled.svg", "skin/radiobutton-normal-disabled.svg"},
        {S::State_Enabled | S::State_On | S::State_MouseOver | S::State_Sunken,
         "skin/checkbox-checked-clicked.svg", "skin/radiobutton-checked-clicked.svg"},
        {S::State_Enabled | S::State_On | S::State_NoChange, "skin/checkbox-partial.svg",
         "skin/radiobutton-checked.svg"},
        {S::State_Enabled | S::State_MouseOver, "skin/checkbox-normal-hovered.svg",
         "skin/radiobutton-normal-hovered.svg"},
        {S::State_On, "skin/checkbox-checked-disabled.svg", "skin/radiobutton-checked-disabled.svg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.checkBox);
        EXPECT_STREQ(Primitives::checkBoxSkinName(row.state), row.checkBox);
        EXPECT_STREQ(Primitives::radioButtonSkinName(row.state), row.radioButton);
    }
}

// The expected image draws the loaded skin at the option's top-left corner, (3, 2), so the check
// box must paint it unscaled and at that point.
TEST(PrimitiveSkins, CheckBoxIsTheSkinImageAtTheTopLeft)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QStyleOption option;
    option.rect = QRect(3, 2, 20, 20);
    option.state = QStyle::State_On;
    QPixmap skin;
    ASSERT_TRUE(style->loadSkinPixmap("skin/checkbox-checked-disabled.svg", skin));
    QImage expected = blank();
    QPainter(&expected).drawPixmap(3, 2, skin);
    EXPECT_EQ(drawn(*style, QStyle::PE_IndicatorCheckBox, option), expected);
}

TEST(PrimitiveArrows, TrianglesOfTheSmallSizes)
{
    // A size of 11 with the flag false gives the down-pointing triangle. With the flag true, the
    // triangle fills the lower-right corner instead, and size 7 scales the left arrow to points
    // 1..5.
    EXPECT_EQ(Primitives::arrowTriangle(QStyle::PE_IndicatorArrowDown, 11, false),
              QPolygon({QPoint(2, 5), QPoint(5, 8), QPoint(8, 5)}));
    EXPECT_EQ(Primitives::arrowTriangle(QStyle::PE_IndicatorArrowDown, 11, true),
              QPolygon({QPoint(2, 8), QPoint(8, 2), QPoint(8, 8)}));
    EXPECT_EQ(Primitives::arrowTriangle(QStyle::PE_IndicatorArrowLeft, 7, false),
              QPolygon({QPoint(1, 3), QPoint(3, 1), QPoint(3, 5)}));
}

// The bounding box of the pixels that differ from the blank background.
QRect paintedArea(const QImage& image)
{
    const QImage background = blank(image.size());
    // Unites 1 × 1 rectangles, so an image that matches the blank everywhere gives the null
    // QRect().
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(PrimitiveArrows, CentredInTheRectangle)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QStyleOption option;
    option.state = QStyle::State_Enabled;
    option.rect = QRect(10, 5, 11, 11);
    const QRect square = paintedArea(drawn(*style, QStyle::PE_IndicatorArrowDown, option));
    // The 10 × 10 pixmap at the rectangle's corner holds the triangle
    // (2, 5), (5, 8), (8, 5) moved by (−1, −2).
    EXPECT_EQ(square, QRect(QPoint(11, 8), QPoint(17, 11)));

    // A 7 × 15 rectangle starting at y 5 paints the same as a 7 × 7 rectangle at y 9: 5 + (15 − 7)
    // / 2 = 9, so the arrow is centred vertically in the taller rectangle.
    option.rect = QRect(10, 5, 7, 15);
    const QImage tall = drawn(*style, QStyle::PE_IndicatorArrowDown, option);
    option.rect = QRect(10, 9, 7, 7);
    EXPECT_EQ(tall, drawn(*style, QStyle::PE_IndicatorArrowDown, option));

    // A rectangle one pixel wide leaves the image blank.
    option.rect = QRect(10, 5, 1, 20);
    EXPECT_EQ(drawn(*style, QStyle::PE_IndicatorArrowDown, option), blank());
}

TEST(PrimitiveFrames, ClassicRoundedTabWidgetFrameIsQtsOwn)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QStyleOptionTabWidgetFrame frame;
    frame.rect = QRect(2, 2, 40, 26);
    frame.state = QStyle::State_Enabled;
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = 1;
    QImage expected = blank();
    {
        QPainter painter(&expected);
        // Qualified to reach QCommonStyle's own frame, so the expected image is Qt's drawing of
        // the rounded north frame.
        style->QCommonStyle::drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter);
    }
    EXPECT_EQ(drawn(*style, QStyle::PE_FrameTabWidget, frame), expected);

    // The modern level draws every shape itself.
    const OrvelStyle* modern = installLevel(Level::Modern, 1.0);
    EXPECT_NE(drawn(*modern, QStyle::PE_FrameTabWidget, frame), expected);
}

TEST(PrimitiveFrames, RoundedFillIsAScaledStylePanel)
{
    const OrvelStyle* style = installLevel(Level::Modern, 1.5);
    QFrame widget;
    widget.setProperty(WidgetProperty::shape, QStringLiteral("RoundedFill"));
    QStyleOptionFrame frame;
    frame.rect = QRect(2, 2, 40, 26);
    frame.state = QStyle::State_Enabled | QStyle::State_Sunken;
    frame.lineWidth = 1;
    QImage expected = blank();
    {
        QPainter painter(&expected);
        const QBrush fill = frame.palette.brush(QPalette::Midlight);
        // The expected image is qDrawStylePanel's sunken panel with a Midlight fill and the
        // literal arguments 2 and 9, drawn over the frame's rectangle.
        qDrawStylePanel(&painter, frame.rect, frame.palette, QFrame::Sunken, 2, &fill, 9);
    }
    EXPECT_EQ(drawn(*style, QStyle::PE_Frame, frame, &widget), expected);
}

TEST(PrimitiveFrames, DarkShadowNoFrameLineEditDrawsNothing)
{
    const OrvelStyle* style = installLevel(Level::DarkShadow, 1.0);
    QWidget edit;
    edit.setProperty(WidgetProperty::noFrame, true);
    QStyleOptionFrame frame;
    frame.rect = QRect(2, 2, 40, 26);
    frame.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    frame.lineWidth = 1;
    // NoFrame suppresses the frame even while the line edit has focus.
    EXPECT_EQ(drawn(*style, QStyle::PE_FrameLineEdit, frame, &edit), blank());

    // The rounded frame overrides "NoFrame".
    edit.setProperty(WidgetProperty::qlineEditModernStyle, true);
    EXPECT_NE(drawn(*style, QStyle::PE_FrameLineEdit, frame, &edit), blank());
}

TEST(PrimitiveIndicators, ModernSeparatorsDrawTheirSecondLineInBase)
{
    const OrvelStyle* style = installLevel(Level::Modern, 1.0);
    QStyleOption option;
    option.rect = QRect(4, 4, 6, 20);
    option.palette.setColor(QPalette::Base, QColor(10, 200, 30));
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        option.state = QStyle::State_Enabled | (horizontal ? QStyle::State_Horizontal : QStyle::State_None);
        const QImage image = drawn(*style, QStyle::PE_IndicatorToolBarSeparator, option);
        // The rectangle spans x 4..9 and y 4..23, so the second line sits in column 9 for a
        // horizontal separator and in row 23 for a vertical one.
        const QPoint onSecond = horizontal ? QPoint(9, 10) : QPoint(6, 23);
        EXPECT_EQ(QColor(image.pixel(onSecond)), QColor(10, 200, 30));
    }
}

TEST(PrimitiveFakeDisabled, DrawsInEnabledColoursAndRestoresTheOption)
{
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        SCOPED_TRACE(levelName(level));
        const OrvelStyle* style = installLevel(level, 1.0);
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Button"), &window);
        button->resize(40, 24);

        QStyleOptionButton enabled;
        enabled.initFrom(button);
        enabled.state |= QStyle::State_MouseOver;
        // The disabled Button and Midlight colours are set to red, so any use of the disabled
        // group while drawing would change the image.
        enabled.palette.setColor(QPalette::Disabled, QPalette::Button, Qt::red);
        enabled.palette.setColor(QPalette::Disabled, QPalette::Midlight, Qt::red);
        const QImage expected = drawn(*style, QStyle::PE_PanelButtonCommand, enabled, button);

        window.setEnabled(false);
        // fakeDisabled is set on the parent window, not on the button. The disabled option is then
        // drawn like the enabled, hovered one.
        window.setProperty(WidgetProperty::fakeDisabled, true);
        QStyleOptionButton disabled = enabled;
        disabled.state &= ~QStyle::State_Enabled;
        disabled.palette.setCurrentColorGroup(QPalette::Disabled);
        EXPECT_EQ(drawn(*style, QStyle::PE_PanelButtonCommand, disabled, button), expected);
        // Drawing must leave the caller's option as it was: still not enabled, and still on the
        // Disabled colour group.
        EXPECT_FALSE(disabled.state.testFlag(QStyle::State_Enabled));
        EXPECT_EQ(disabled.palette.currentColorGroup(), QPalette::Disabled);

        // With the property cleared, the same disabled option must draw differently.
        window.setProperty(WidgetProperty::fakeDisabled, QVariant());
        EXPECT_NE(drawn(*style, QStyle::PE_PanelButtonCommand, disabled, button), expected);
    }
}

TEST(PrimitiveCustom, PolygonArrowNeedsTheLibrarysOwnOption)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QStyleOptionToolButton plain;
    plain.rect = QRect(0, 0, 20, 20);
    plain.state = QStyle::State_Enabled;
    EXPECT_EQ(drawn(*style, PE_PolygonArrow, plain), blank());

    StyleOptionPolygonButton own;
    own.rect = plain.rect;
    own.state = plain.state;
    own.polygon = QPolygon({QPoint(2, 2), QPoint(12, 2), QPoint(7, 8)});
    // The lookup gives the option back for the library's own type and nullptr for a plain
    // tool-button option, which is why the plain option draws nothing.
    EXPECT_EQ(polygonButtonOption(&own), &own);
    EXPECT_EQ(polygonButtonOption(&plain), nullptr);
    EXPECT_NE(drawn(*style, PE_PolygonArrow, own), blank());
}

TEST(PrimitiveIndicators, MenuCheckMarkCircleTickOrNothing)
{
    const OrvelStyle* style = installLevel(Level::Classic, 2.0);
    QStyleOptionMenuItem item;
    item.rect = QRect(0, 0, 20, 20);
    item.state = QStyle::State_Enabled;
    item.palette.setColor(QPalette::ButtonText, QColor(0, 90, 0));
    item.palette.setColor(QPalette::Text, QColor(0, 0, 160));
    item.checkType = QStyleOptionMenuItem::Exclusive;
    item.checked = false;
    // An unchecked exclusive item draws nothing.
    EXPECT_EQ(drawn(*style, QStyle::PE_IndicatorMenuCheckMark, item), blank());

    item.checked = true;
    const QImage circle = drawn(*style, QStyle::PE_IndicatorMenuCheckMark, item);
    // A checked exclusive item fills a circle in ButtonText. The four points 7 pixels from the
    // centre must stay blank.
    EXPECT_EQ(QColor(circle.pixel(10, 10)), QColor(0, 90, 0));
    // Radius 4 around (10, 10).
    for (const QPoint& outside : {QPoint(10, 3), QPoint(10, 17), QPoint(3, 10), QPoint(17, 10)})
        EXPECT_EQ(circle.pixel(outside), blank().pixel(outside)) << outside.x() << "," << outside.y();

    item.checkType = QStyleOptionMenuItem::NonExclusive;
    const QImage tick = drawn(*style, QStyle::PE_IndicatorMenuCheckMark, item);
    // 14 segments of length 4: seven stepping down from (4, 9), then seven
    // stepping up from (11, 14).
    EXPECT_EQ(paintedArea(tick), QRect(QPoint(4, 8), QPoint(17, 19)));
    // A non-exclusive item draws the tick in Text, not ButtonText, starting at (4, 9).
    EXPECT_EQ(QColor(tick.pixel(4, 9)), QColor(0, 0, 160));

    // Another option gets Qt's own check mark.
    QStyleOption plain;
    plain.rect = item.rect;
    plain.state = QStyle::State_Enabled | QStyle::State_On;
    QImage expected = blank();
    {
        QPainter painter(&expected);
        style->QCommonStyle::drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &plain, &painter);
    }
    // Any option that is not a menu-item option is drawn by QCommonStyle's check mark.
    EXPECT_EQ(drawn(*style, QStyle::PE_IndicatorMenuCheckMark, plain), expected);
}

TEST(PrimitiveIndicators, ToolBarHandleRepeatsTheImageAlongTheHandle)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QStyleOption option;
    option.rect = QRect(0, 0, 9, 30);
    option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    const QImage image = drawn(*style, QStyle::PE_IndicatorToolBarHandle, option);
    // The handle's own background covers the whole rectangle.
    EXPECT_EQ(paintedArea(image), QRect(0, 0, 9, 30));
}

// The colour a fill of the given colour leaves on the blank background.
QColor filledOver(const QColor& color)
{
    QImage image = blank(QSize(1, 1));
    // The temporary painter ends at the semicolon, so the fill is done before the pixel is read.
    // Translucent colours blend with the blank fill just as they do in a painted primitive.
    QPainter(&image).fillRect(image.rect(), color);
    return image.pixel(0, 0);
}

TEST(PrimitivePanels, ModernPushButtonTakesTheFirstMatchingState)
{
    using S = QStyle;
    using Id = ExtendedColorId;
    struct Row {
        const char* what;
        S::State state;
        int brush;
    };
    // The rows follow the order in which states are checked: hover before checked, checked before
    // pressed, then normal. Without State_Enabled, hover gives the normal colour.
    const Row rows[] = {
        {"hover wins over checked", S::State_Enabled | S::State_MouseOver | S::State_On, Id::ButtonHoveredColor},
        {"checked wins over pressed", S::State_Enabled | S::State_On | S::State_Sunken, Id::ButtonCheckedColor},
        {"pressed", S::State_Enabled | S::State_Sunken, Id::ButtonClickedColor},
        {"normal", S::State_Enabled, Id::ButtonNormalColor},
        {"disabled ignores hover", S::State_MouseOver, Id::ButtonNormalColor},
    };
    for (const Level level : {Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 1.0);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(levelName(level)) + " " + row.what);
            QStyleOptionButton button;
            button.rect = QRect(0, 0, 40, 24);
            button.state = row.state;
            // Falls back to an invalid QColor when the palette has no entry for the id. The centre
            // pixel (20, 12) is then compared with that colour filled over the blank background.
            const QColor brush = lookupExtendedColor(*style->extendedPalette(), row.brush, QColor());
            const QImage image = drawn(*style, QStyle::PE_PanelButtonCommand, button);
            EXPECT_EQ(QColor(image.pixel(20, 12)), filledOver(brush));
        }
    }
}

TEST(PrimitivePanels, DarkShadowIdleToolButtonFillUnlessNoBackground)
{
    const OrvelStyle* style = installLevel(Level::DarkShadow, 1.0);
    QStyleOptionToolButton button;
    button.rect = QRect(0, 0, 30, 20);
    button.state = QStyle::State_Enabled;
    QWidget widget;
    const QColor background = lookupExtendedColor(*style->extendedPalette(), ExtendedColorId::ToolButtonBG,
                                                  QColor());
    // An idle, enabled tool button on DarkShadow fills with ToolButtonBG. With noBackground set on
    // the widget, nothing is drawn at all.
    EXPECT_EQ(QColor(drawn(*style, QStyle::PE_PanelButtonTool, button, &widget).pixel(15, 10)),
              filledOver(background));
    widget.setProperty(WidgetProperty::noBackground, true);
    EXPECT_EQ(drawn(*style, QStyle::PE_PanelButtonTool, button, &widget), blank());
}

}  // namespace
