// Slider drawing by pixels where colours and positions are fixed: classic
// ticks with their blended last pixel and the interval choice, the classic
// handle's fill and frame by state, the modern track's value part above the
// handle whatever upsideDown says, and the option's groove brush.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QPainter>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <functional>

using namespace Orvel::Style;
using Id = ExtendedColorId;

namespace {

QImage drawSlider(const OrvelStyle& style, const QStyleOptionSlider& option)
{
    QImage image = canvas(option.rect.size());
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_Slider, &option, &painter);
    return image;
}

// A horizontal 0 … 10 slider of the classic size with ticks above at every
// value: groove rows 12 … 17, ticks 9 pixels long at most from row 9 up, the
// value v's tick at x = 13 + position of v.
template <typename Option = QStyleOptionSlider>
Option zeroToTen(const OrvelStyle& style, QRect rect = QRect(0, 0, 200, 20))
{
    Option o;
    o.rect = rect;
    o.orientation = Qt::Horizontal;
    o.maximum = 10;
    o.tickPosition = QSlider::TicksAbove;
    o.tickInterval = 1;
    o.singleStep = 1;
    o.pageStep = 5;
    o.subControls = QStyle::SC_SliderTickmarks;
    o.state = QStyle::State_Enabled;
    o.palette = style.standardPalette();
    return o;
}

struct PixelRow {
    const char* what;
    std::function<void(QStyleOptionSlider&)> change;
    QPoint point;
    enum { Canvas, Tick, HalfBlend } expected;
};

TEST(ClassicSliderPixels, TicksGrowTowardTheMaximumWithABlendedEnd)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    const auto same = [](QStyleOptionSlider&) {};
    // 0 … 100: a single step moves the handle 2 pixels, the page step (5) 9.
    const auto noInterval = [](QStyleOptionSlider& o) {
        o.tickInterval = 0;
        o.maximum = 100;
    };
    const PixelRow rows[] = {
        {"minimum: one pixel, 3 above the groove", same, {13, 9}, PixelRow::Tick},
        {"minimum: nothing above it", same, {13, 8}, PixelRow::Canvas},
        {"maximum: the full offset", same, {187, 0}, PixelRow::Tick},
        {"maximum: down to 3 above the groove", same, {187, 9}, PixelRow::Tick},
        {"middle: 4.5 pixels, the last one blended half", same, {100, 4}, PixelRow::HalfBlend},
        {"middle: full pixels below the blended one", same, {100, 5}, PixelRow::Tick},
        {"middle: nothing above", same, {100, 3}, PixelRow::Canvas},
        {"value 1 has a tick", same, {30, 9}, PixelRow::Tick},
        {"without interval a 2-pixel single step gives way to the page step",
         noInterval,
         {15, 9},
         PixelRow::Canvas},
        {"the page step's ticks", noInterval, {22, 9}, PixelRow::Tick},
    };
    const QColor tick = extendedColor(Id::NavigatorTicks, QColor(179, 179, 179));
    for (const PixelRow& row : rows) {
        QStyleOptionSlider o = zeroToTen(*style);
        row.change(o);
        const QImage image = drawSlider(*style, o);
        const QColor expected = row.expected == PixelRow::Canvas ? canvasColour
            : row.expected == PixelRow::Tick                     ? tick
                                             : mixColors(o.palette.color(QPalette::Window), tick, 50);
        EXPECT_EQ(image.pixelColor(row.point), expected) << row.what;
    }
    installQtStyle();
}

TEST(ClassicSliderPixels, TickRangesThatCannotBeDividedOrCountedDrawBounded)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    QStyleOptionSlider empty = zeroToTen(*style);
    empty.minimum = empty.maximum = 4;
    EXPECT_EQ(drawSlider(*style, empty).pixelColor(13, 0), extendedColor(Id::NavigatorTicks, QColor(179, 179, 179)))
        << "an empty range draws one full-length tick";
    QStyleOptionSlider huge = zeroToTen(*style);
    huge.minimum = INT_MIN;
    huge.maximum = INT_MAX;
    const QImage image = drawSlider(*style, huge);
    EXPECT_NE(image.pixelColor(13, 9), canvasColour) << "the whole int range draws its first tick";
    installQtStyle();
}

struct HandleRow {
    const char* what;
    QStyle::State state;
    QStyle::SubControls active;
    int lighten;  // of Button
    int lightenAgain;
};

// The handle of a 200 × 20 slider without ticks at 0: its box spans
// rows 7 … 12 and columns 0 … 25, grip lines at columns 11, 13 and 15.
TEST(ClassicSliderPixels, HandleFillAndFrameByState)
{
    using S = QStyle;
    const HandleRow rows[] = {
        {"enabled", S::State_Enabled, S::SC_None, 120, 100},
        {"disabled", S::State_None, S::SC_None, 105, 100},
        {"hovered handle", S::State_Enabled | S::State_MouseOver, S::SC_SliderHandle, 120, 110},
        {"pressed handle", S::State_Enabled | S::State_MouseOver | S::State_Sunken, S::SC_SliderHandle, 120, 120},
        {"hovered groove", S::State_Enabled | S::State_MouseOver, S::SC_SliderGroove, 120, 100},
        {"disabled under the mouse", S::State_MouseOver | S::State_Sunken, S::SC_SliderHandle, 105, 100},
    };
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    for (const HandleRow& row : rows) {
        QStyleOptionSlider o = zeroToTen(*style);
        o.tickPosition = QSlider::NoTicks;
        o.subControls = QStyle::SC_SliderHandle;
        o.state = row.state;
        o.activeSubControls = row.active;
        const QImage image = drawSlider(*style, o);
        const QColor fill = o.palette.color(QPalette::Button).lighter(row.lighten).lighter(row.lightenAgain);
        EXPECT_EQ(image.pixelColor(5, 9), fill) << row.what;
        QColor frame = extendedColor(Id::SliderFrame, o.palette.color(QPalette::Active, QPalette::Mid));
        if (!(row.state & S::State_Enabled))
            frame = mixColors(frame, o.palette.color(QPalette::Active, QPalette::Window), 75);
        EXPECT_EQ(image.pixelColor(0, 9), frame) << row.what;
        EXPECT_EQ(image.pixelColor(13, 9), o.palette.color(QPalette::Active, QPalette::Midlight)) << row.what;
    }
    installQtStyle();
}

// A vertical modern slider: the track above the handle is in the value
// colour, below it in the rest colour, also when the slider is upside down
// (which moves the handle, not the colours).
TEST(ModernSliderPixels, ValueColourAboveTheHandleWhateverUpsideDown)
{
    for (const Level level : {Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 1);
        const QColor value = extendedColor(Id::SliderLeftColor, QColor());
        const QColor rest = level == Level::Modern ? extendedColor(Id::WindowBase, QColor()).darker(120)
                                                   : extendedColor(Id::SliderRightColor, QColor());
        ASSERT_NE(value, rest) << levelName(level);
        for (const bool upsideDown : {false, true}) {
            QStyleOptionSlider o;
            o.rect = QRect(0, 0, 30, 200);
            o.orientation = Qt::Vertical;
            o.maximum = 100;
            o.sliderPosition = 25;
            o.upsideDown = upsideDown;
            o.subControls = QStyle::SC_All;
            o.state = QStyle::State_Enabled;
            o.palette = style->standardPalette();
            const QRect handle = style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle);
            const QImage image = drawSlider(*style, o);
            const std::string what = std::string(levelName(level)) + (upsideDown ? " upside down" : "");
            EXPECT_EQ(image.pixel(7, handle.top() - 2), value.rgba()) << what;
            EXPECT_EQ(image.pixel(7, handle.bottom() + 2), rest.rgba()) << what;
            EXPECT_EQ(image.pixelColor(20, handle.bottom() + 2), canvasColour) << what << ": beside the track";
        }
    }
    installQtStyle();
}

struct BrushRow {
    const char* what;
    QBrush brush;
    enum { StyleColours, Unfilled, Brush } expected;
};

// The groove brush of a version-2 option replaces the groove (classic) or
// both track parts (modern) unless it is solid transparent; a brush without
// a pattern leaves them unfilled.
TEST(SliderPixels, GrooveBrushOfTheOption)
{
    const BrushRow rows[] = {
        {"solid colour", QBrush(QColor(10, 200, 30)), BrushRow::Brush},
        {"solid transparent keeps the style's colours", QBrush(Qt::transparent), BrushRow::StyleColours},
        {"no pattern leaves the track unfilled", QBrush(), BrushRow::Unfilled},
    };
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 1);
        auto o = zeroToTen<StyleOptionSlider>(*style, QRect(0, 0, 200, 30));
        o.sliderPosition = 5;
        o.tickPosition = QSlider::NoTicks;
        o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        const QRect handle = style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle);
        // A point of the groove (classic) or the value and rest parts of the track.
        const int y = level == Level::Classic ? 15 : 7;
        const QPoint probes[] = {{5, y}, {handle.right() + 5, y}};
        QStyleOptionSlider plain = o;  // Qt's own option, with Qt's version: no brush to read
        plain.version = QStyleOptionSlider::Version;
        const QImage styled = drawSlider(*style, plain);
        for (const BrushRow& row : rows) {
            o.grooveBrush = row.brush;
            const QImage image = drawSlider(*style, o);
            for (const QPoint& probe : probes) {
                const QColor expected = row.expected == BrushRow::Brush ? row.brush.color()
                    : row.expected == BrushRow::Unfilled                ? canvasColour
                                                                        : styled.pixelColor(probe);
                EXPECT_EQ(image.pixelColor(probe), expected) << levelName(level) << ": " << row.what;
            }
        }
        EXPECT_NE(styled.pixelColor(probes[1]), canvasColour) << levelName(level);
    }
    installQtStyle();
}

}  // namespace
