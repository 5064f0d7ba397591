// Scroll-bar layout of the classic and modern levels as pure functions:
// slider length (also for ranges and sizes that would wrap), the sub-control
// rectangles, mirroring and disabled bars.
#include "orvellib/style/complex/ScrollBarGeometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

using namespace Orvel::Style;

namespace {

// One call's inputs and the slider length expected for them.
struct LengthRow {
    const char* what;
    int minimum, maximum, pageStep, maxLen, sliderMin;
    int expected;
};

TEST(ScrollBarSliderLength, FollowsTheProportionAndNeverWraps)
{
    // The first rows are plain proportions: pageStep × maxLen / (range + pageStep) gives 100 × 200
    // / 400 = 50 and 100 × 200 / 500 = 40. An empty range fills the whole track, and a too-small
    // result is raised to sliderMin unless the track is shorter than that: 1 × 5 / 11 rounds to 0,
    // so the length is 5. The later rows use extreme ranges, page steps and tracks; for them only
    // the listed result is required.
    const LengthRow rows[] = {
        {"proportional", 0, 300, 100, 200, 8, 50},
        {"quarter page of a 200 track", 0, 400, 100, 200, 8, 40},
        {"empty range fills the track", 5, 5, 10, 68, 8, 68},
        {"below the minimum length", 0, 1000, 1, 100, 8, 8},
        {"minimum length above the track", 0, 10, 1, 5, 8, 5},
        {"range of 2^30", 0, 1 << 30, 1 << 30, 1000, 8, 8},
        {"product beyond 32 bits", 0, 1000000, 1000000, 5000, 8, 2500},
        {"maximum below minimum (wrapping divisor)", 0, -1, 1, 100, 8, 8},
        {"full int range", INT_MIN, INT_MAX, INT_MAX, 100, 8, 8},
        {"negative page step", 0, 100, -50, 200, 8, 8},
        {"negative track", 0, 100, 10, -20, 8, 0},
        {"negative track, empty range", 3, 3, 10, -20, 8, 0},
    };
    for (const LengthRow& row : rows)
        EXPECT_EQ(scrollBarSliderLength(row.minimum, row.maximum, row.pageStep, row.maxLen, row.sliderMin),
                  row.expected)
            << row.what;
}

// A 0 … 300 range with a 100 page, 16-pixel buttons and an 8-pixel minimum slider. The other
// fields keep their defaults, and the expected slider at the track's start shows the default
// position is the minimum.
ScrollBarLayoutInput bar(QRect rect, Qt::Orientation orientation = Qt::Horizontal)
{
    ScrollBarLayoutInput in;
    in.rect = rect;
    in.orientation = orientation;
    in.minimum = 0;
    in.maximum = 300;
    in.pageStep = 100;
    in.extent = 16;
    in.sliderMin = 8;
    return in;
}

// Takes the input by value, applies the change and returns the copy, so a row can derive a variant
// without touching the shared base.
ScrollBarLayoutInput with(ScrollBarLayoutInput in, void (*change)(ScrollBarLayoutInput&))
{
    change(in);
    return in;
}

using LayoutFunction = std::optional<QRect> (*)(const ScrollBarLayoutInput&, QStyle::SubControl);

// A row whose expected value is std::nullopt means the function leaves that sub-control to Qt; a
// null QRect means the level has no such rectangle.
struct RectRow {
    const char* what;
    LayoutFunction layout;
    ScrollBarLayoutInput input;
    QStyle::SubControl sub;
    std::optional<QRect> expected;
};

// Both corners are inclusive, so edges(84, 0, 99, 15) is a 16 × 16 rectangle starting at x 84.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST(ScrollBarRects, ClassicAndModernLevels)
{
    using S = QStyle;
    const auto classic = classicScrollBarRect;
    const auto modern = modernScrollBarRect;
    // Classic track: 100 − 2 × 16 = 68 pixels from x 16. Slider length: 100 × 68 / 400 = 17, so
    // the slider covers 16 to 32.
    const ScrollBarLayoutInput h100 = bar(QRect(0, 0, 100, 16));
    // With scrollOver set, the classic add line starts one pixel earlier (83 instead of 84), and
    // the groove ends at 83.
    const auto over = [](ScrollBarLayoutInput& in) { in.scrollOver = true; };
    // Mirroring moves the add line to x 0 and the slider from 16 … 32 to 99 − 32 = 67 … 83.
    const auto rtl = [](ScrollBarLayoutInput& in) { in.direction = Qt::RightToLeft; };
    // A disabled bar has no slider, and its two pages meet at x 50.
    const auto disabled = [](ScrollBarLayoutInput& in) { in.enabled = false; };
    const auto quarterPage = [](ScrollBarLayoutInput& in) {
        in.maximum = 400;
        in.pageStep = 100;
    };
    // Modern bars have no buttons, so the slider length is 100 × 200 / 500 = 40, covering 0 to 39.
    const ScrollBarLayoutInput v200 = with(bar(QRect(0, 0, 12, 200), Qt::Vertical), quarterPage);
    // At position 400, the maximum, the modern slider covers 160 to 199.
    const ScrollBarLayoutInput atEnd = with(v200, [](ScrollBarLayoutInput& in) { in.position = 400; });
    // At the maximum of 300, the slider ends at 10 + 99 − 16 = 93 and starts 16 pixels earlier at
    // 77.
    const ScrollBarLayoutInput moved = with(bar(QRect(10, 20, 100, 16)),
                                            [](ScrollBarLayoutInput& in) { in.position = 300; });
    // Ranges of exactly 2^31, where Qt's position helper divides by zero.
    const auto rangeFromMinusOne = [](ScrollBarLayoutInput& in) {
        // −1 … INT_MAX spans 2^31, and (2^30) − 1 is exactly its middle. An 8-pixel slider then
        // starts at 16 + (68 − 8) / 2 = 46.
        in.minimum = -1;
        in.maximum = INT_MAX;
        in.position = (1 << 30) - 1;
        // The page step is the largest int.
        in.pageStep = INT_MAX;
    };
    const auto rangeAroundZero = [](ScrollBarLayoutInput& in) {
        // ±2^30 also spans 2^31, with 0 in the middle. A page of 1 gives the minimum length, and
        // the modern slider starts at (200 − 8) / 2 = 96.
        in.minimum = -(1 << 30);
        in.maximum = 1 << 30;
        in.position = 0;
        in.pageStep = 1;
    };

    // On both levels, the pages split at the slider's middle: the modern slider at 0 … 39 gives a
    // sub page of 0 … 19 and an add page from 20. The modern slider is inset one pixel across the
    // bar, and a first-button request is left to Qt by the classic level but gives no rectangle on
    // the modern one.
    const RectRow rows[] = {
        {"add line", classic, h100, S::SC_ScrollBarAddLine, edges(84, 0, 99, 15)},
        {"add line over content", classic, with(h100, over), S::SC_ScrollBarAddLine, edges(83, 0, 99, 15)},
        {"groove over content", classic, with(h100, over), S::SC_ScrollBarGroove, edges(16, 0, 83, 15)},
        {"add page over content", classic, with(h100, over), S::SC_ScrollBarAddPage, edges(24, 0, 82, 15)},
        {"sub line", classic, h100, S::SC_ScrollBarSubLine, edges(0, 0, 15, 15)},
        {"slider", classic, h100, S::SC_ScrollBarSlider, edges(16, 0, 32, 15)},
        {"sub page ends in the slider", classic, h100, S::SC_ScrollBarSubPage, edges(16, 0, 23, 15)},
        {"right-to-left add line", classic, with(h100, rtl), S::SC_ScrollBarAddLine, edges(0, 0, 15, 15)},
        {"right-to-left slider", classic, with(h100, rtl), S::SC_ScrollBarSlider, edges(67, 0, 83, 15)},
        {"disabled slider", classic, with(h100, disabled), S::SC_ScrollBarSlider, QRect()},
        {"disabled pages meet in the middle", classic, with(h100, disabled), S::SC_ScrollBarAddPage,
         edges(50, 0, 83, 15)},
        {"at the end, offset rectangle", classic, moved, S::SC_ScrollBarSlider, edges(77, 20, 93, 35)},
        {"first is Qt's", classic, h100, S::SC_ScrollBarFirst, std::nullopt},
        {"vertical sub line", classic, v200, S::SC_ScrollBarSubLine, edges(0, 0, 11, 15)},
        {"vertical add line", classic, v200, S::SC_ScrollBarAddLine, edges(0, 184, 11, 199)},
        {"modern slider inset across", modern, v200, S::SC_ScrollBarSlider, edges(1, 0, 10, 39)},
        {"modern slider at the end", modern, atEnd, S::SC_ScrollBarSlider, edges(1, 160, 10, 199)},
        {"modern no add line", modern, v200, S::SC_ScrollBarAddLine, QRect()},
        {"modern no sub line", modern, v200, S::SC_ScrollBarSubLine, QRect()},
        {"modern no first", modern, v200, S::SC_ScrollBarFirst, QRect()},
        {"modern groove", modern, v200, S::SC_ScrollBarGroove, edges(0, 0, 11, 199)},
        {"modern sub page to the slider's middle", modern, v200, S::SC_ScrollBarSubPage, edges(0, 0, 11, 19)},
        {"modern add page to the end", modern, v200, S::SC_ScrollBarAddPage, edges(0, 20, 11, 199)},
        {"modern add page from the slider's middle", modern, atEnd, S::SC_ScrollBarAddPage,
         edges(0, 180, 11, 199)},
        {"modern right-to-left slider", modern, with(h100, rtl), S::SC_ScrollBarSlider, edges(75, 1, 99, 14)},
        {"modern disabled slider", modern, with(v200, disabled), S::SC_ScrollBarSlider, QRect()},
        {"range 2^31 from -1, in the middle", classic, with(h100, rangeFromMinusOne), S::SC_ScrollBarSlider,
         edges(46, 0, 53, 15)},
        {"range 2^31 from -1, upside down at the end", classic,
         with(with(h100, rangeFromMinusOne),
              [](ScrollBarLayoutInput& in) {
                  // At the maximum but upside down, so the slider sits at the track's start, 16 …
                  // 23.
                  in.position = INT_MAX;
                  in.upsideDown = true;
              }),
         S::SC_ScrollBarSlider, edges(16, 0, 23, 15)},
        {"modern range 2^31 around 0, in the middle", modern, with(v200, rangeAroundZero), S::SC_ScrollBarSlider,
         edges(1, 96, 10, 103)},
        {"modern range 2^31 around 0, add page from the middle", modern, with(v200, rangeAroundZero),
         S::SC_ScrollBarAddPage, edges(0, 100, 11, 199)},
        {"modern whole range, upside down at the end", modern,
         with(v200,
              [](ScrollBarLayoutInput& in) {
                  // The whole int range with a page step of 0; upside down at the maximum, the
                  // slider is minimal at the top, 0 … 7.
                  in.minimum = INT_MIN;
                  in.maximum = INT_MAX;
                  in.position = INT_MAX;
                  in.pageStep = 0;
                  in.upsideDown = true;
              }),
         S::SC_ScrollBarSlider, edges(1, 0, 10, 7)},
    };
    for (const RectRow& row : rows)
        EXPECT_EQ(row.layout(row.input, row.sub), row.expected) << row.what;
}

// Bars shorter than their two buttons and ranges at the int limits give
// rectangles without crashing and without a slider outside the bar.
TEST(ScrollBarRects, HostileValuesStayInsideTheBar)
{
    // These inputs are a bar narrower than its two 16-pixel buttons, the full int range at its
    // maximum, a maximum below the minimum, and a negative page step. The first change is a no-op
    // that only copies the base input.
    const ScrollBarLayoutInput inputs[] = {
        with(bar(QRect(0, 0, 20, 16)), [](ScrollBarLayoutInput&) {}),
        with(bar(QRect(0, 0, 100, 16)),
             [](ScrollBarLayoutInput& in) {
                 in.minimum = INT_MIN;
                 in.maximum = INT_MAX;
                 in.position = INT_MAX;
                 in.pageStep = INT_MAX;
             }),
        with(bar(QRect(0, 0, 100, 16)),
             [](ScrollBarLayoutInput& in) {
                 in.minimum = 0;
                 in.maximum = -1;
                 in.pageStep = 1;
             }),
        with(bar(QRect(0, 0, 100, 16)), [](ScrollBarLayoutInput& in) { in.pageStep = -100; }),
    };
    for (const auto& in : inputs) {
        for (const LayoutFunction layout : {classicScrollBarRect, modernScrollBarRect}) {
            // A sub-control left to Qt counts as an empty rectangle.
            const QRect slider = layout(in, QStyle::SC_ScrollBarSlider).value_or(QRect());
            // An empty slider is accepted; only a slider that is present must lie inside the bar.
            if (slider.isValid()) {
                EXPECT_TRUE(in.rect.contains(slider)) << slider.x() << "," << slider.width();
            }
        }
    }
}

struct WideRange {
    int minimum, maximum;
};

// Every wide range (2^31, 2^31 − 1, 2^32 − 1, and a maximum below the
// minimum), page step, direction and orientation puts the slider inside the
// bar, at the start of the track at the first value and at its end at the
// last (swapped upside down).
TEST(ScrollBarRects, WideRangesKeepTheSliderOnTheTrack)
{
    // These ranges span 2^31 (twice), 2^31 − 1 and 2^32 − 1; the last one runs backwards from 10
    // to 0.
    const WideRange ranges[] = {{-1, INT_MAX}, {-(1 << 30), 1 << 30}, {0, INT_MAX}, {INT_MIN, INT_MAX}, {10, 0}};
    for (const WideRange& range : ranges) {
        // The page steps are none, one, and the largest int.
        for (const int pageStep : {0, 1, INT_MAX}) {
            for (const bool upsideDown : {false, true}) {
                for (const auto orientation : {Qt::Horizontal, Qt::Vertical}) {
                    for (const LayoutFunction layout : {classicScrollBarRect, modernScrollBarRect}) {
                        // The bar is offset to (5, 5), so coordinates that ignore the rectangle's
                        // origin would fail.
                        ScrollBarLayoutInput in = bar(orientation == Qt::Horizontal ? QRect(5, 5, 100, 16)
                                                                                    : QRect(5, 5, 16, 100),
                                                      orientation);
                        in.minimum = range.minimum;
                        in.maximum = range.maximum;
                        in.pageStep = pageStep;
                        in.upsideDown = upsideDown;
                        // Returns the start and end of r along the bar's direction.
                        const auto along = [orientation](const QRect& r) {
                            return orientation == Qt::Horizontal ? std::pair(r.left(), r.right())
                                                                 : std::pair(r.top(), r.bottom());
                        };
                        const bool classic = layout == classicScrollBarRect;
                        // The classic track leaves out both 16-pixel buttons: horizontally, it
                        // runs from 5 + 16 = 21 to 104 − 16 = 88. The modern track runs from 5 to
                        // 104.
                        const int trackStart = (orientation == Qt::Horizontal ? in.rect.left() : in.rect.top())
                            + (classic ? in.extent : 0);
                        const int trackEnd = (orientation == Qt::Horizontal ? in.rect.right() : in.rect.bottom())
                            - (classic ? in.extent : 0);
                        const std::string what = std::to_string(range.minimum) + " … "
                            + std::to_string(range.maximum) + ", page step " + std::to_string(pageStep)
                            + (upsideDown ? ", upside down" : "") + (classic ? ", classic" : ", modern");
                        for (const int position : {range.minimum, range.maximum}) {
                            in.position = position;
                            const QRect slider = layout(in, QStyle::SC_ScrollBarSlider).value_or(QRect());
                            ASSERT_TRUE(in.rect.contains(slider)) << what;
                            // The minimum belongs at the start unless the bar is upside down,
                            // which swaps the ends. A range with maximum ≤ minimum, such as 10 …
                            // 0, puts the slider at the start at both positions.
                            const bool atStart = (position == range.minimum) != upsideDown
                                || range.maximum <= range.minimum;
                            if (atStart)
                                EXPECT_EQ(along(slider).first, trackStart) << what << " at " << position;
                            else
                                EXPECT_EQ(along(slider).second, trackEnd) << what << " at " << position;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
