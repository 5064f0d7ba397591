// Scroll-bar layout of the classic and modern levels as pure functions:
// slider length (also for ranges and sizes that would wrap), the sub-control
// rectangles, mirroring and disabled bars.
#include "orvellib/style/complex/ScrollBarGeometry.h"

#include <QCommonStyle>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

using namespace Orvel::Style;

namespace {

struct LengthRow {
    const char* what;
    int minimum, maximum, pageStep, maxLen, sliderMin;
    int expected;
};

TEST(ScrollBarSliderLength, FollowsTheProportionAndNeverWraps)
{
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

ScrollBarLayoutInput with(ScrollBarLayoutInput in, void (*change)(ScrollBarLayoutInput&))
{
    change(in);
    return in;
}

using LayoutFunction = std::optional<QRect> (*)(const ScrollBarLayoutInput&, QStyle::SubControl);

struct RectRow {
    const char* what;
    LayoutFunction layout;
    ScrollBarLayoutInput input;
    QStyle::SubControl sub;
    std::optional<QRect> expected;
};

QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST(ScrollBarRects, ClassicAndModernLevels)
{
    using S = QStyle;
    const auto classic = classicScrollBarRect;
    const auto modern = modernScrollBarRect;
    const ScrollBarLayoutInput h100 = bar(QRect(0, 0, 100, 16));
    const auto over = [](ScrollBarLayoutInput& in) { in.scrollOver = true; };
    const auto rtl = [](ScrollBarLayoutInput& in) { in.direction = Qt::RightToLeft; };
    const auto disabled = [](ScrollBarLayoutInput& in) { in.enabled = false; };
    const auto quarterPage = [](ScrollBarLayoutInput& in) {
        in.maximum = 400;
        in.pageStep = 100;
    };
    const ScrollBarLayoutInput v200 = with(bar(QRect(0, 0, 12, 200), Qt::Vertical), quarterPage);
    const ScrollBarLayoutInput atEnd = with(v200, [](ScrollBarLayoutInput& in) { in.position = 400; });
    const ScrollBarLayoutInput moved = with(bar(QRect(10, 20, 100, 16)),
                                            [](ScrollBarLayoutInput& in) { in.position = 300; });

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
    };
    for (const RectRow& row : rows)
        EXPECT_EQ(row.layout(row.input, row.sub), row.expected) << row.what;
}

// Bars shorter than their two buttons and ranges at the int limits give
// rectangles without crashing and without a slider outside the bar.
TEST(ScrollBarRects, HostileValuesStayInsideTheBar)
{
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
            const QRect slider = layout(in, QStyle::SC_ScrollBarSlider).value_or(QRect());
            if (slider.isValid()) {
                EXPECT_TRUE(in.rect.contains(slider)) << slider.x() << "," << slider.width();
            }
        }
    }
}

struct SafeRow {
    const char* what;
    int minimum, maximum, position, pageStep;
    int safeMinimum, safeMaximum, safePosition, safePageStep;
};

QStyleOptionSlider barOption(int minimum, int maximum, int position, int pageStep)
{
    QStyleOptionSlider o;
    o.rect = QRect(0, 0, 200, 16);
    o.minimum = minimum;
    o.maximum = maximum;
    o.sliderPosition = o.sliderValue = position;
    o.pageStep = pageStep;
    o.subControls = QStyle::SC_All;
    return o;
}

// The option Qt's common style is given keeps max >= min, a page step of at
// least 0 and a range that fits an int, halving a wider one with its
// position, so Qt's divisor (range + page step, unsigned 32 bits) is never 0
// and the slider keeps its place.
TEST(QtSafeScrollBarOption, KeepsQtsDivisorAboveZero)
{
    const SafeRow rows[] = {
        {"ordinary bar unchanged", 0, 300, 120, 100, 0, 300, 120, 100},
        {"whole int range halved", INT_MIN, INT_MAX, 0, 1, INT_MIN / 2, INT_MAX / 2, 0, 0},
        {"whole range at its top", INT_MIN, INT_MAX, INT_MAX, 10, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2, 5},
        {"range of exactly INT_MAX kept", -1, INT_MAX - 1, 7, 1, -1, INT_MAX - 1, 7, 1},
        {"maximum below minimum", 10, 0, 5, 10, 10, 10, 5, 10},
        {"negative page step", 0, 100, 50, -100, 0, 100, 50, 0},
    };
    QCommonStyle qt;
    for (const SafeRow& row : rows) {
        const QStyleOptionSlider safe =
            qtSafeScrollBarOption(barOption(row.minimum, row.maximum, row.position, row.pageStep));
        EXPECT_EQ(safe.minimum, row.safeMinimum) << row.what;
        EXPECT_EQ(safe.maximum, row.safeMaximum) << row.what;
        EXPECT_EQ(safe.sliderPosition, row.safePosition) << row.what;
        EXPECT_EQ(safe.sliderValue, row.safePosition) << row.what;
        EXPECT_EQ(safe.pageStep, row.safePageStep) << row.what;
        const std::uint32_t divisor = std::uint32_t(safe.maximum) - std::uint32_t(safe.minimum)
            + std::uint32_t(safe.pageStep);
        EXPECT_TRUE(safe.maximum == safe.minimum || divisor != 0) << row.what;
        const QRect slider = qt.subControlRect(QStyle::CC_ScrollBar, &safe, QStyle::SC_ScrollBarSlider);
        EXPECT_TRUE(safe.rect.contains(slider)) << row.what;
    }
    // The halved whole range keeps the slider's place: in the middle at 0,
    // at the end at the maximum.
    const auto sliderOf = [&qt](int position) {
        const QStyleOptionSlider safe = qtSafeScrollBarOption(barOption(INT_MIN, INT_MAX, position, 1));
        return qt.subControlRect(QStyle::CC_ScrollBar, &safe, QStyle::SC_ScrollBarSlider);
    };
    const QRect groove = [&qt] {
        const QStyleOptionSlider safe = qtSafeScrollBarOption(barOption(INT_MIN, INT_MAX, 0, 1));
        return qt.subControlRect(QStyle::CC_ScrollBar, &safe, QStyle::SC_ScrollBarGroove);
    }();
    EXPECT_EQ(sliderOf(INT_MIN).left(), groove.left());
    EXPECT_NEAR(sliderOf(0).center().x(), groove.center().x(), 1);
    EXPECT_EQ(sliderOf(INT_MAX).right(), groove.right());
}

}  // namespace
