// The old proxy style: slider metrics and drawing from its skin images, and
// its palette.
#include "tests/orvellib/style/harness/MessageCapture.h"

#include "orvellib/style/OrvelOldStyle.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

#include <gtest/gtest.h>

using namespace Orvel::Style;

// Withdraws and restores the compiled-in style resources (outside any
// namespace, as the resource system requires).
static void withdrawStyleResources()
{
    // Unregisters the compiled-in style resource set, so its ":/" paths stop resolving until
    // restoreStyleResources runs again; the palette test uses this to show that a palette already
    // read needs no file.
    Q_CLEANUP_RESOURCE(orvellib_styles);
}
static void restoreStyleResources()
{
    // Registers the set again; it must run before the test ends so later tests that read style
    // resources still find them.
    Q_INIT_RESOURCE(orvellib_styles);
}

namespace {

// The skin images: handle 12 × 20, groove images 4 × 7.
constexpr int handleWidth = 12, handleHeight = 20, grooveHeight = 7;

// The range is fixed at 0..100 and both sliderPosition and sliderValue take the value. Groove and
// handle are requested so drawComplexControl paints both, and State_Horizontal is set only for
// horizontal sliders.
QStyleOptionSlider sliderOption(Qt::Orientation orientation, QRect rect, int value = 0)
{
    QStyleOptionSlider option;
    option.orientation = orientation;
    option.rect = rect;
    option.minimum = 0;
    option.maximum = 100;
    option.sliderPosition = value;
    option.sliderValue = value;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

// Available space is the slider's length along its orientation minus the handle length: 200 - 12 =
// 188 for the horizontal rect, and 150 - 12 = 138 for the vertical one, which uses the height.
// Without an option both queries give 0.
TEST(OldStyleSlider, MetricsComeFromTheSkinImages)
{
    OrvelOldStyle style;
    const QStyleOptionSlider horizontal = sliderOption(Qt::Horizontal, QRect(0, 0, 200, 30));
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderThickness, &horizontal, nullptr), handleHeight);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderControlThickness, &horizontal, nullptr), grooveHeight);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderLength, &horizontal, nullptr), handleWidth);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderSpaceAvailable, &horizontal, nullptr), 200 - handleWidth);
    const QStyleOptionSlider vertical = sliderOption(Qt::Vertical, QRect(0, 0, 30, 150));
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderSpaceAvailable, &vertical, nullptr), 150 - handleWidth);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderSpaceAvailable, nullptr, nullptr), 0);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderTickmarkOffset, nullptr, nullptr), 0);

    // The length of the contents is kept and the cross-axis size becomes the handle height: 84 × 5
    // turns into 84 × 20, and a vertical 5 × 84 turns into 20 × 84.
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &horizontal, QSize(84, 5), nullptr),
              QSize(84, handleHeight));
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &vertical, QSize(5, 84), nullptr),
              QSize(handleHeight, 84));
    // With ticks on both sides the height grows by the tick offset once per side. The offset is
    // queried, not hard-coded, so the check holds whatever value the style gives.
    QStyleOptionSlider ticks = horizontal;
    ticks.tickPosition = QSlider::TicksBothSides;
    const int offset = style.pixelMetric(QStyle::PM_SliderTickmarkOffset, &ticks, nullptr);
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &ticks, QSize(84, 5), nullptr).height(),
              handleHeight + 2 * offset);
    // Without an option the contents size comes back unchanged.
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, nullptr, QSize(84, 5), nullptr), QSize(84, 5));
}

// The image reaches the rect's right and bottom edges, so an offset rect fits: QRect(60, 0, 200,
// 20) has right() 259, which gives a width of 260. The transparent fill makes untouched pixels
// equal those of an empty transparent image.
QImage drawSlider(const OrvelOldStyle& style, const QStyleOptionSlider& option)
{
    QImage image(option.rect.right() + 1, option.rect.bottom() + 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_Slider, &option, &painter, nullptr);
    return image;
}

TEST(OldStyleSlider, DrawsTheGrooveAroundTheHandle)
{
    OrvelOldStyle style;
    const QStyleOptionSlider atMinimum = sliderOption(Qt::Horizontal, QRect(0, 0, 200, handleHeight), 0);
    const QRect groove = style.subControlRect(QStyle::CC_Slider, &atMinimum, QStyle::SC_SliderGroove, nullptr);
    const QImage image = drawSlider(style, atMinimum);
    // No blue part at the minimum; the grey part reaches the groove's right end.
    const int middle = groove.top() + grooveHeight / 2;
    // At the minimum the handle covers x 0..11, so sampling starts at handleWidth. It steps every
    // 7 pixels and stops 3 pixels short of the groove's right end.
    for (int x = handleWidth; x < groove.right() - 3; x += 7) {
        const QColor colour = image.pixelColor(x, middle);
        EXPECT_EQ(colour, QColor(200, 200, 200)) << x;
    }

    // A slider away from the origin: the grey part still ends at the groove's end.
    const QStyleOptionSlider halfway = sliderOption(Qt::Horizontal, QRect(60, 0, 200, handleHeight), 50);
    const QRect shifted = style.subControlRect(QStyle::CC_Slider, &halfway, QStyle::SC_SliderGroove, nullptr);
    const QRect handle = style.subControlRect(QStyle::CC_Slider, &halfway, QStyle::SC_SliderHandle, nullptr);
    const QImage half = drawSlider(style, halfway);
    // Left of the handle the groove is blue and right of it grey. Sampling at the midpoints keeps
    // clear of the handle's own pixels.
    EXPECT_EQ(half.pixelColor((shifted.left() + handle.left()) / 2, middle), QColor(70, 130, 200));
    EXPECT_EQ(half.pixelColor((handle.right() + shifted.right()) / 2, middle), QColor(200, 200, 200));
    EXPECT_EQ(half.pixelColor(shifted.right() - 4, middle), QColor(200, 200, 200));

    // A vertical slider draws nothing: the result must equal a fully transparent image of the same
    // size.
    QImage empty(30, 150, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    EXPECT_EQ(drawSlider(style, sliderOption(Qt::Vertical, QRect(0, 0, 30, 150), 50)), empty);
}

TEST(OldStyleSlider, CachesImagesUnderTheirRelativeNames)
{
    // Emptying the cache first means the find below can only succeed through the entry that
    // loadPixmap adds.
    QPixmapCache::clear();
    OrvelOldStyle first;
    QPixmap image;
    ASSERT_TRUE(first.loadPixmap("skin/slider_brush.png", image));
    QPixmap cached;
    // The cache key is the relative name exactly as passed, not a full resource path.
    EXPECT_TRUE(QPixmapCache::find(QStringLiteral("skin/slider_brush.png"), &cached));
    EXPECT_FALSE(first.loadPixmap("skin/no_such_image.png", image));
}

TEST(OldStylePalette, IsTheClassicPaletteReadOnce)
{
    OrvelOldStyle style;
    // The capture collects any messages logged during the test, so the test can require that none
    // appear.
    MessageCapture capture;
    EXPECT_EQ(style.standardPalette().color(QPalette::Active, QPalette::Window), QColor(230, 230, 230));
    withdrawStyleResources();
    // Asked again after the resources are withdrawn, the style still returns the same colour
    // without logging. This shows the palette was read once and kept.
    const QColor again = style.standardPalette().color(QPalette::Active, QPalette::Window);
    restoreStyleResources();
    EXPECT_EQ(again, QColor(230, 230, 230));
    EXPECT_TRUE(capture.messages().isEmpty());
}

}  // namespace
