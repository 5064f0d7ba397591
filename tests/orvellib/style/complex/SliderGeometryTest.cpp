// Slider layout of the classic and modern levels: the pure rectangles for
// each tick position and orientation, and the styles' public rectangles
// (no mirroring, Qt's rectangle for what a level does not place, ticks that
// fit inside a slider of the style's own size).
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/complex/SliderGeometry.h"
#include "orvellib/style/complex/SliderTicks.h"

#include <QCommonStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

using namespace Orvel::Style;

namespace {

// Both corners are inclusive.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A 200 × 30 horizontal slider at 30 of 0 … 100 with the classic sizes at
// scale 1 and no ticks.
SliderLayoutInput classicInput()
{
    SliderLayoutInput in;
    in.rect = QRect(0, 0, 200, 30);
    in.maximum = 100;
    in.position = 30;
    // A thickness of 8 across the slider, a 6-pixel groove, and a 26-pixel handle. The available
    // space is 200 − 26 = 174.
    in.thickness = 8;
    in.controlThickness = 6;
    in.length = 26;
    in.available = 174;
    // The natural size without tick rows is just the thickness.
    in.natural = QSize(200, 8);
    return in;
}

// The classic input with ticks on the given sides and the style's size for them.
SliderLayoutInput withTicks(SliderLayoutInput in, QSlider::TickPosition sides)
{
    // Each tick row adds 12 pixels across the slider.
    in.tickOffset = 12;
    in.ticksAbove = sides & QSlider::TicksAbove;
    // Counts the tick rows: 0, 1 or 2.
    const int rows = (sides & QSlider::TicksAbove ? 1 : 0) + (sides & QSlider::TicksBelow ? 1 : 0);
    // With ticks above, the natural size is 8 + 12 = 20. With ticks on both sides it is 32, taller
    // than the 30-pixel rectangle.
    const int natural = in.thickness + rows * in.tickOffset;
    // The orientation must be set before calling, because it decides which dimension receives the
    // natural size.
    in.natural = in.orientation == Qt::Horizontal ? QSize(in.rect.width(), natural)
                                                  : QSize(natural, in.rect.height());
    return in;
}

// Takes the input by value, applies the change and returns the copy.
SliderLayoutInput with(SliderLayoutInput in, const std::function<void(SliderLayoutInput&)>& change)
{
    change(in);
    return in;
}

using LayoutFunction = std::optional<QRect> (*)(const SliderLayoutInput&, QStyle::SubControl);

// A row whose expected value is std::nullopt means the level leaves the sub-control to Qt.
struct RectRow {
    const char* what;
    LayoutFunction layout;
    SliderLayoutInput input;
    QStyle::SubControl sub;
    std::optional<QRect> expected;
};

TEST(SliderRects, ClassicAndModernLevels)
{
    using S = QStyle;
    const auto classic = classicSliderRect;
    const auto modern = modernSliderRect;
    const SliderLayoutInput plain = classicInput();
    // The vertical variant swaps the rectangle and the natural size.
    const SliderLayoutInput vertical = with(plain, [](auto& in) {
        in.orientation = Qt::Vertical;
        in.rect = QRect(0, 0, 30, 200);
        in.natural = QSize(8, 200);
    });
    // A height of 21 is one row more than the 20-pixel natural size with ticks above.
    const auto tall = [](auto& in) { in.rect.setHeight(21); };
    // Modern sizes: a 15-pixel band, a 13-pixel square handle, and 200 − 13 = 187 pixels
    // available.
    const SliderLayoutInput modernPlain = with(plain, [](auto& in) {
        in.thickness = 15;
        in.controlThickness = 13;
        in.length = 13;
        in.available = 187;
    });
    const SliderLayoutInput modernVertical = with(modernPlain, [](auto& in) {
        in.orientation = Qt::Vertical;
        in.rect = QRect(0, 0, 30, 200);
    });
    // A range of exactly 2^31, where Qt's position helper divides by zero,
    // and the whole int range.
    const auto rangeFromMinusOne = [](auto& in) {
        // −1 … INT_MAX spans 2^31, and (2^30) − 1 is its middle.
        in.minimum = -1;
        in.maximum = INT_MAX;
        in.position = (1 << 30) - 1;
    };
    // At the maximum but upside down, so the handle belongs at the start.
    const auto wholeRangeUpsideDown = [](auto& in) {
        in.minimum = INT_MIN;
        in.maximum = INT_MAX;
        in.position = INT_MAX;
        in.upsideDown = true;
    };
    // Classic handle: 174 × 30 / 100 = 52.2 is truncated to 52, giving 52 … 77. The no-tick band
    // is centred: (30 − 8) / 2 = 11 gives the handle 11 … 18 and the 6-pixel groove 12 … 17.
    // Upside down, the handle starts at 174 − 52 = 122. The offset rectangle adds (10, 40).
    // Modern: 187 × 30 / 100 truncates to 56, giving 56 … 68. At the 2^31 midpoints, the handle
    // starts at 174 / 2 = 87 and at 187 / 2 = 93.5, truncated to 93.
    const RectRow rows[] = {
        {"no ticks: groove centred", classic, plain, S::SC_SliderGroove, edges(0, 12, 199, 17)},
        {"no ticks: handle around the groove", classic, plain, S::SC_SliderHandle, edges(52, 11, 77, 18)},
        {"ticks above: groove below them", classic, withTicks(plain, QSlider::TicksAbove), S::SC_SliderGroove,
         edges(0, 17, 199, 22)},
        {"ticks above: handle", classic, withTicks(plain, QSlider::TicksAbove), S::SC_SliderHandle,
         edges(52, 16, 77, 23)},
        {"ticks below: groove at the top", classic, withTicks(plain, QSlider::TicksBelow), S::SC_SliderGroove,
         edges(0, 6, 199, 11)},
        {"ticks below: handle", classic, withTicks(plain, QSlider::TicksBelow), S::SC_SliderHandle,
         edges(52, 5, 77, 12)},
        {"both sides: taller than the rectangle, not centred", classic, withTicks(plain, QSlider::TicksBothSides),
         S::SC_SliderGroove, edges(0, 12, 199, 17)},
        {"one spare row is not centred", classic, with(withTicks(plain, QSlider::TicksAbove), tall),
         S::SC_SliderGroove, edges(0, 12, 199, 17)},
        {"vertical, ticks left", classic, withTicks(vertical, QSlider::TicksAbove), S::SC_SliderGroove,
         edges(17, 0, 22, 199)},
        {"vertical handle", classic, withTicks(vertical, QSlider::TicksAbove), S::SC_SliderHandle,
         edges(16, 52, 23, 77)},
        {"upside down", classic, with(plain, [](auto& in) { in.upsideDown = true; }), S::SC_SliderHandle,
         edges(122, 11, 147, 18)},
        {"offset rectangle", classic, with(plain, [](auto& in) { in.rect.moveTo(10, 40); }), S::SC_SliderHandle,
         edges(62, 51, 87, 58)},
        {"tick marks are Qt's", classic, plain, S::SC_SliderTickmarks, std::nullopt},
        {"modern groove: a band along the top", modern, modernPlain, S::SC_SliderGroove, edges(0, 0, 199, 14)},
        {"modern handle: a square", modern, modernPlain, S::SC_SliderHandle, edges(56, 1, 68, 13)},
        {"modern vertical groove", modern, modernVertical, S::SC_SliderGroove, edges(0, 0, 14, 199)},
        {"modern vertical handle", modern, modernVertical, S::SC_SliderHandle, edges(1, 56, 13, 68)},
        {"modern tick marks are Qt's", modern, modernPlain, S::SC_SliderTickmarks, std::nullopt},
        {"range 2^31: handle in the middle", classic, with(plain, rangeFromMinusOne), S::SC_SliderHandle,
         edges(87, 11, 112, 18)},
        {"range 2^31 upside down: handle at the start", classic, with(plain, wholeRangeUpsideDown),
         S::SC_SliderHandle, edges(0, 11, 25, 18)},
        {"modern range 2^31: handle in the middle, 93.5 truncated", modern, with(modernPlain, rangeFromMinusOne),
         S::SC_SliderHandle, edges(93, 1, 105, 13)},
        {"modern whole range upside down: handle at the start", modern, with(modernVertical, wholeRangeUpsideDown),
         S::SC_SliderHandle, edges(1, 0, 13, 12)},
    };
    for (const RectRow& row : rows)
        EXPECT_EQ(row.layout(row.input, row.sub), row.expected) << row.what;
}

// A 0 … 100 slider at 40 with a tick every 10, all sub-controls, and the enabled state.
QStyleOptionSlider sliderOption(Qt::Orientation orientation, QSlider::TickPosition sides, QSize size)
{
    QStyleOptionSlider o;
    o.rect = QRect(QPoint(0, 0), size);
    o.orientation = orientation;
    o.maximum = 100;
    o.sliderPosition = 40;
    o.tickPosition = sides;
    o.tickInterval = 10;
    o.subControls = QStyle::SC_All;
    o.state = QStyle::State_Enabled;
    return o;
}

// A classic slider given exactly its own size keeps groove, handle and every
// tick inside its rectangle, for each tick position, orientation and scale.
TEST(SliderRects, ClassicTicksFitTheStyleSize)
{
    // Scales 1, 1.5 and 2, so rounding at fractional scales is covered.
    for (const double scale : {1.0, 1.5, 2.0}) {
        const OrvelStyle* style = installLevel(Level::Classic, scale);
        for (const auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            for (const auto sides :
                 {QSlider::NoTicks, QSlider::TicksAbove, QSlider::TicksBelow, QSlider::TicksBothSides}) {
                QStyleOptionSlider o = sliderOption(orientation, sides, QSize(200, 200));
                // The rectangle is replaced by the size the style asks for, given a 200 × 200
                // content size, so everything must fit exactly that size.
                o.rect.setSize(style->sizeFromContents(QStyle::CT_Slider, &o, QSize(200, 200)));
                const QRect groove = style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove);
                const QRect handle = style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle);
                const std::string what = "scale " + std::to_string(scale) + " orientation "
                    + std::to_string(orientation) + " sides " + std::to_string(sides);
                EXPECT_TRUE(o.rect.contains(groove)) << what;
                EXPECT_TRUE(o.rect.contains(handle)) << what;
                // Returns the centre coordinate across the slider, used to check that the handle
                // sits centred on the groove.
                const auto across = [orientation](const QRect& r) {
                    return orientation == Qt::Horizontal ? r.center().y() : r.center().x();
                };
                EXPECT_EQ(across(handle), across(groove)) << what << ": handle centred on the groove";
                // The tick input is built from the measured groove and this option's pixel metrics
                // at the same scale.
                SliderTickInput ticks;
                ticks.groove = groove;
                ticks.orientation = orientation;
                ticks.sides = sides;
                ticks.maximum = o.maximum;
                ticks.tickInterval = o.tickInterval;
                ticks.available = style->pixelMetric(QStyle::PM_SliderSpaceAvailable, &o);
                ticks.handleLength = style->pixelMetric(QStyle::PM_SliderLength, &o);
                ticks.tickOffset = style->pixelMetric(QStyle::PM_SliderTickmarkOffset, &o);
                ticks.scale = scale;
                // The inner and outer rectangles of each tick must lie inside the slider.
                for (const SliderTick& tick : sliderTicks(ticks)) {
                    EXPECT_TRUE(o.rect.contains(tick.inner)) << what;
                    EXPECT_TRUE(o.rect.contains(tick.outer)) << what;
                }
            }
        }
    }
    installQtStyle();
}

// The styles' own rectangles through the public call: never mirrored, and
// the tick-mark rectangle is Qt's on every level.
TEST(SliderRects, PublicRectanglesOfEachLevel)
{
    // Qt's common style supplies the reference tick-mark rectangle.
    const QCommonStyle common;
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 2);
        QStyleOptionSlider o = sliderOption(Qt::Horizontal, QSlider::TicksAbove, QSize(300, 60));
        // The copy differs from the option only in its layout direction.
        QStyleOptionSlider mirrored = o;
        mirrored.direction = Qt::RightToLeft;
        for (const auto sub : {QStyle::SC_SliderGroove, QStyle::SC_SliderHandle}) {
            const QRect rect = style->subControlRect(QStyle::CC_Slider, &o, sub);
            EXPECT_TRUE(rect.isValid()) << levelName(level);
            // Right-to-left must give the same rectangle as left-to-right.
            EXPECT_EQ(style->subControlRect(QStyle::CC_Slider, &mirrored, sub), rect) << levelName(level);
        }
        EXPECT_EQ(style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderTickmarks),
                  common.subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderTickmarks))
            << levelName(level);
        const QRect handle = style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle);
        if (level == Level::Classic) {
            // At scale 2, the classic handle is twice the 26 × 8 handle of classicInput.
            EXPECT_EQ(handle.size(), QSize(52, 16));
        } else {
            // The modern levels' handle is a square, twice the 13-pixel handle of modernPlain.
            EXPECT_EQ(handle.size(), QSize(26, 26)) << levelName(level);
        }
    }
    installQtStyle();
}

}  // namespace
