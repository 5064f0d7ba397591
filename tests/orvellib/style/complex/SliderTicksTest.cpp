// The classic slider's tick list: positions, lengths growing toward the
// maximum, the blended last pixel, both sides, the interval choice, and
// ranges that would divide by zero, overflow or never end.
#include "orvellib/style/complex/SliderTicks.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace Orvel::Style;

namespace {

// A horizontal groove on rows 20 … 25 with room for 8-pixel ticks above, the
// range 0 … 10 with a tick at every value, a 26-pixel handle travelling 174.
SliderTickInput zeroToTen()
{
    SliderTickInput in;
    in.groove = QRect(QPoint(0, 20), QPoint(199, 25));
    in.sides = QSlider::TicksAbove;
    in.minimum = 0;
    in.maximum = 10;
    in.tickInterval = 1;
    in.available = 174;
    in.handleLength = 26;
    in.tickOffset = 8;
    return in;
}

SliderTickInput with(SliderTickInput in, const std::function<void(SliderTickInput&)>& change)
{
    change(in);
    return in;
}

struct TickRow {
    const char* what;
    SliderTickInput input;
    int count;
    int index;  // negative: from the end
    QPoint inner;
    QPoint outer;
    int blend;
};

TEST(SliderTicks, PlacesEachTick)
{
    const SliderTickInput base = zeroToTen();
    const auto both = with(base, [](auto& in) { in.sides = QSlider::TicksBothSides; });
    const auto vertical = with(base, [](auto& in) {
        in.orientation = Qt::Vertical;
        in.groove = QRect(QPoint(20, 0), QPoint(25, 199));
        in.sides = QSlider::TicksBelow;
    });
    const auto scale2 = with(base, [](auto& in) {
        in.scale = 2;
        in.tickOffset = 16;
    });
    const auto empty = with(base, [](auto& in) { in.minimum = in.maximum = 5; });
    const auto evenSteps = with(base, [](auto& in) {
        in.maximum = 9;
        in.tickInterval = 2;
    });
    const auto intMax = with(base, [](auto& in) {
        in.minimum = INT_MAX - 10;
        in.maximum = INT_MAX;
    });
    const TickRow rows[] = {
        {"minimum: a single pixel 3 above the groove", base, 11, 0, {13, 17}, {13, 17}, 0},
        {"one: 4.5 pixels longer, blended half", base, 11, 1, {13 + 17, 17}, {30, 16}, 50},
        {"maximum: the full offset", base, 11, -1, {187, 17}, {187, 12}, 0},
        {"both sides: the lower minimum tick", both, 22, 1, {13, 28}, {13, 28}, 0},
        {"both sides: the lower maximum tick", both, 22, -1, {187, 28}, {187, 33}, 0},
        {"vertical, right side", vertical, 11, -1, {28, 187}, {33, 187}, 0},
        {"scale 2: 6 pixels from the groove", scale2, 11, 0, {13, 14}, {13, 14}, 0},
        {"scale 2: maximum", scale2, 11, -1, {187, 14}, {187, 4}, 0},
        {"empty range: one tick, no extra length", empty, 1, 0, {13, 17}, {13, 12}, 0},
        {"a step passing the maximum ends on it", evenSteps, 6, -1, {187, 17}, {187, 12}, 0},
        {"maximum at the int limit", intMax, 11, -1, {187, 17}, {187, 12}, 0},
    };
    for (const TickRow& row : rows) {
        const auto ticks = sliderTicks(row.input);
        ASSERT_EQ(int(ticks.size()), row.count) << row.what;
        const SliderTick& tick = ticks[row.index < 0 ? ticks.size() + row.index : row.index];
        EXPECT_EQ(tick.inner, row.inner) << row.what;
        EXPECT_EQ(tick.outer, row.outer) << row.what;
        EXPECT_EQ(tick.blendPercent, row.blend) << row.what;
    }
}

struct CountRow {
    const char* what;
    SliderTickInput input;
    int count;
};

TEST(SliderTicks, ChoosesTheStep)
{
    const auto noInterval = [](int singleStep) {
        return with(zeroToTen(), [singleStep](auto& in) {
            in.maximum = 100;
            in.tickInterval = 0;
            in.singleStep = singleStep;
            in.pageStep = 10;
            in.available = 200;
        });
    };
    // Qt's common style measures the single step by where its helper puts
    // the values 0 and the single step; a step beyond the maximum lies at the
    // minimum's own number there.
    const auto stepBeyond = [](int minimum, int maximum) {
        return with(zeroToTen(), [minimum, maximum](auto& in) {
            in.minimum = minimum;
            in.maximum = maximum;
            in.tickInterval = 0;
            in.singleStep = 20;
            in.pageStep = 3;
        });
    };
    const CountRow rows[] = {
        {"single step moving 2 pixels: the page step", noInterval(1), 11},
        {"single step moving 6 pixels", noInterval(3), 34},
        {"single step beyond 0 … 10: the page step, ticks at 0, 3, 6, 9", stepBeyond(0, 10), 4},
        {"single step beyond 5 … 10, at 5 pixels: the single step, one tick", stepBeyond(5, 10), 1},
        {"single step beyond a range from INT_MIN: measured without overflow", stepBeyond(INT_MIN, 10), 174},
        {"no ticks asked for", with(zeroToTen(), [](auto& in) { in.sides = QSlider::NoTicks; }), 0},
        {"maximum below the minimum", with(zeroToTen(), [](auto& in) { in.minimum = 12; }), 0},
    };
    for (const CountRow& row : rows)
        EXPECT_EQ(int(sliderTicks(row.input).size()), row.count) << row.what;
}

struct BoundRow {
    const char* what;
    SliderTickInput input;
    bool apart;  // Qt places every value of this range, so ticks lie a pixel apart
};

// Ranges with more values than pixels keep their ticks a pixel apart, so
// even the whole int range ends quickly; lengths and blends stay in range.
// Ranges wider than an int place their ticks along the whole slider too.
TEST(SliderTicks, DenseAndHugeRangesStayBounded)
{
    const BoundRow rows[] = {
        {"1001 values", with(zeroToTen(), [](auto& in) { in.maximum = 1000; }), true},
        {"0 to the int maximum", with(zeroToTen(), [](auto& in) { in.maximum = INT_MAX; }), true},
        {"the whole int range",
         with(zeroToTen(),
              [](auto& in) {
                  in.minimum = INT_MIN;
                  in.maximum = INT_MAX;
              }),
         true},
        {"the whole int range, no interval, negative page step",
         with(zeroToTen(),
              [](auto& in) {
                  in.minimum = INT_MIN;
                  in.maximum = INT_MAX;
                  in.tickInterval = 0;
                  in.pageStep = -7;
              }),
         true},
        {"range 2^31 from -1, no interval, page step INT_MAX",
         with(zeroToTen(),
              [](auto& in) {
                  in.minimum = -1;
                  in.maximum = INT_MAX;
                  in.tickInterval = 0;
                  in.pageStep = INT_MAX;
              }),
         true},
        {"range 2^31 around 0, no interval, page step 0",
         with(zeroToTen(),
              [](auto& in) {
                  in.minimum = -(1 << 30);
                  in.maximum = 1 << 30;
                  in.tickInterval = 0;
                  in.pageStep = 0;
              }),
         true},
        {"no room to travel",
         with(zeroToTen(),
              [](auto& in) {
                  in.maximum = 1000;
                  in.available = -5;
              }),
         false},
    };
    for (const BoundRow& row : rows) {
        const auto ticks = sliderTicks(row.input);
        ASSERT_FALSE(ticks.empty()) << row.what;
        EXPECT_LE(int(ticks.size()), std::max(row.input.available, 1) + 2) << row.what;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].inner.y(), 17) << row.what;
            EXPECT_GE(ticks[i].outer.y(), 12) << row.what;
            EXPECT_LE(ticks[i].outer.y(), 17) << row.what;
            EXPECT_GE(ticks[i].blendPercent, 0) << row.what;
            EXPECT_LT(ticks[i].blendPercent, 100) << row.what;
            if (row.apart && i > 0) {
                EXPECT_GT(ticks[i].inner.x(), ticks[i - 1].inner.x()) << row.what << ", tick " << i;
            }
        }
        if (row.apart) {
            EXPECT_EQ(ticks.front().inner.x(), 13) << row.what << ": the first tick at the minimum";
            EXPECT_GE(ticks.back().inner.x(), 185) << row.what << ": the last tick within a step of the maximum";
        }
    }
}

}  // namespace
