// Slider arithmetic shared by scroll bars, sliders and their ticks: the pixel
// offset of a value (the same pixel as Qt's helper for ordinary ranges, and
// defined for every pair of ints), and the option Qt's common style is given.
#include "orvellib/style/complex/SliderRange.h"

#include <QCommonStyle>
#include <QStyle>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

using namespace Orvel::Style;

namespace {

// Where QStyle::sliderPositionFromValue's 32-bit arithmetic neither wraps
// nor divides by zero, every value of every range in the table lands on the
// pixel Qt gives it, in both directions: scroll bars and sliders keep their
// places. Up to a range of INT_MAX / 4096 Qt rounds (2 × range × span + range
// must stay below 2^32), above it Qt truncates a quotient of doubles, for
// every range up to INT_MAX.
TEST(SliderPixelOffset, SamePixelAsQtForOrdinaryRanges)
{
    const int minimums[] = {-1000, -7, 0, 1, 250, INT_MAX - 70000, INT_MIN};
    const int ranges[] = {1,      2,      3,       7,         10,          99,          100,    173,
                          174,    175,    300,     400,       1000,        4095,        65535,  524287,
                          524288, 524289, 1000000, 123456789, INT_MAX / 2, INT_MAX - 1, INT_MAX};
    const int spans[] = {1, 2, 13, 50, 84, 99, 100, 160, 174, 187, 211, 1000, 4096};
    constexpr std::int64_t roundedUpTo = INT_MAX / 4096;
    int compared = 0;
    for (const int minimum : minimums) {
        for (const int range : ranges) {
            for (const int span : spans) {
                const std::int64_t maximum = std::int64_t(minimum) + range;
                if (maximum > INT_MAX)
                    continue;
                if (range <= roundedUpTo
                    && 2 * std::uint64_t(range) * std::uint64_t(span) + std::uint64_t(range)
                        >= (std::uint64_t(1) << 32))
                    continue;
                const std::int64_t stride = range > 1000 ? range / 997 : 1;
                // Every value (or every stride-th one) and the last two.
                std::vector<std::int64_t> values;
                for (std::int64_t value = minimum; value <= maximum; value += stride)
                    values.push_back(value);
                values.push_back(maximum - 1);
                values.push_back(maximum);
                for (const std::int64_t value : values) {
                    for (const bool upsideDown : {false, true}) {
                        ASSERT_EQ(
                            sliderPixelOffset(minimum, int(maximum), int(value), span, upsideDown),
                            QStyle::sliderPositionFromValue(minimum, int(maximum), int(value), span, upsideDown))
                            << minimum << " … " << maximum << " at " << value << ", span " << span
                            << (upsideDown ? ", upside down" : "");
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 100000);
}

struct OffsetRow {
    const char* what;
    int minimum, maximum, value, span;
    bool upsideDown;
    int expected;
};

// Ranges whose difference does not fit (or only just fits) an int, where
// Qt's helper divides by zero (a range of exactly 2^31) or wraps, and the
// inputs without a range: every pair of ints has its pixel within 0 … span.
TEST(SliderPixelOffset, HoldsForEveryPairOfInts)
{
    const OffsetRow rows[] = {
        {"range 2^31 from -1: the start", -1, INT_MAX, -1, 100, false, 0},
        {"range 2^31 from -1: the middle", -1, INT_MAX, (1 << 30) - 1, 100, false, 50},
        {"range 2^31 from -1: the end", -1, INT_MAX, INT_MAX, 100, false, 100},
        {"range 2^31 from -1, upside down: the start", -1, INT_MAX, -1, 100, true, 100},
        {"range 2^31 from -1, upside down: the end", -1, INT_MAX, INT_MAX, 100, true, 0},
        {"range 2^31 around 0: the middle", -(1 << 30), 1 << 30, 0, 100, false, 50},
        {"range 2^31 around 0: 93.5 truncated", -(1 << 30), 1 << 30, 1, 187, false, 93},
        {"range 2^31 around 0: the end of the widest span", -(1 << 30), 1 << 30, 1 << 30, INT_MAX, false, INT_MAX},
        {"range 2^31 - 1: the middle, 86.99 truncated", 0, INT_MAX, INT_MAX / 2, 174, false, 86},
        {"range 1,000,000: 99.9999 truncated", 0, 1000000, 999999, 100, false, 99},
        {"range 524,288: the maximum a pixel short, as in Qt", 0, 524288, 524288, 99, false, 98},
        {"range 524,287: 99.9998 rounded", 0, 524287, 524286, 100, false, 100},
        {"range 2^32 - 1: the middle", INT_MIN, INT_MAX, 0, 100, false, 50},
        {"range 2^32 - 1: the start", INT_MIN, INT_MAX, INT_MIN, 100, false, 0},
        {"range 2^32 - 1: the end of the widest span", INT_MIN, INT_MAX, INT_MAX, INT_MAX, false, INT_MAX},
        {"range 2^32 - 1, upside down: the start", INT_MIN, INT_MAX, INT_MIN, 100, true, 100},
        {"range 2^32 - 1, upside down: middle of the widest span", INT_MIN, INT_MAX, 0, INT_MAX, true, 1073741823},
        {"product beyond 32 bits", 0, 100000000, 50000000, 100, false, 50},
        {"value below the range: the near end", 0, 100, -5, 100, false, 0},
        {"value above the range: the near end", 0, 100, 500, 100, false, 100},
        {"value below the range, upside down", 0, 100, INT_MIN, 100, true, 100},
        {"value above the range, upside down", 0, 100, INT_MAX, 100, true, 0},
        {"maximum below the minimum", 10, 0, 5, 100, false, 0},
        {"whole range reversed", INT_MAX, INT_MIN, 0, 100, true, 0},
        {"empty range", 7, 7, 7, 100, false, 0},
        {"no span", 0, 100, 50, 0, false, 0},
        {"negative span", 0, 100, 50, INT_MIN, false, 0},
    };
    for (const OffsetRow& row : rows)
        EXPECT_EQ(sliderPixelOffset(row.minimum, row.maximum, row.value, row.span, row.upsideDown), row.expected)
            << row.what;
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
// position, so Qt's divisors (range + page step and twice the range,
// unsigned 32 bits) are never 0 and the slider keeps its place.
TEST(QtSafeSliderOption, KeepsQtsDivisorsAboveZero)
{
    const SafeRow rows[] = {
        {"ordinary bar unchanged", 0, 300, 120, 100, 0, 300, 120, 100},
        {"whole int range halved", INT_MIN, INT_MAX, 0, 1, INT_MIN / 2, INT_MAX / 2, 0, 0},
        {"whole range at its top", INT_MIN, INT_MAX, INT_MAX, 10, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2, 5},
        {"range of exactly INT_MAX kept", -1, INT_MAX - 1, 7, 1, -1, INT_MAX - 1, 7, 1},
        {"range 2^31 from -1 halved", -1, INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX / 2, INT_MAX / 2, INT_MAX / 2},
        {"range 2^31 around 0 halved", -(1 << 30), 1 << 30, 0, 0, -(1 << 29), 1 << 29, 0, 0},
        {"maximum below minimum", 10, 0, 5, 10, 10, 10, 5, 10},
        {"negative page step", 0, 100, 50, -100, 0, 100, 50, 0},
    };
    QCommonStyle qt;
    for (const SafeRow& row : rows) {
        QStyleOptionSlider safe =
            qtSafeSliderOption(barOption(row.minimum, row.maximum, row.position, row.pageStep));
        EXPECT_EQ(safe.minimum, row.safeMinimum) << row.what;
        EXPECT_EQ(safe.maximum, row.safeMaximum) << row.what;
        EXPECT_EQ(safe.sliderPosition, row.safePosition) << row.what;
        EXPECT_EQ(safe.sliderValue, row.safePosition) << row.what;
        EXPECT_EQ(safe.pageStep, row.safePageStep) << row.what;
        const std::uint32_t range = std::uint32_t(safe.maximum) - std::uint32_t(safe.minimum);
        EXPECT_TRUE(safe.maximum == safe.minimum || range + std::uint32_t(safe.pageStep) != 0) << row.what;
        EXPECT_TRUE(safe.maximum == safe.minimum || 2 * range != 0) << row.what;
        const QRect slider = qt.subControlRect(QStyle::CC_ScrollBar, &safe, QStyle::SC_ScrollBarSlider);
        EXPECT_TRUE(safe.rect.contains(slider)) << row.what;
        const QRect handle = qt.subControlRect(QStyle::CC_Slider, &safe, QStyle::SC_SliderHandle);
        EXPECT_GE(handle.left(), safe.rect.left()) << row.what;
        EXPECT_LE(handle.right(), safe.rect.right()) << row.what;
    }
    // The halved whole range keeps the slider's place: in the middle at 0,
    // at the end at the maximum.
    const auto sliderOf = [&qt](int position) {
        const QStyleOptionSlider safe = qtSafeSliderOption(barOption(INT_MIN, INT_MAX, position, 1));
        return qt.subControlRect(QStyle::CC_ScrollBar, &safe, QStyle::SC_ScrollBarSlider);
    };
    const QRect groove = [&qt] {
        const QStyleOptionSlider safe = qtSafeSliderOption(barOption(INT_MIN, INT_MAX, 0, 1));
        return qt.subControlRect(QStyle::CC_ScrollBar, &safe, QStyle::SC_ScrollBarGroove);
    }();
    EXPECT_EQ(sliderOf(INT_MIN).left(), groove.left());
    EXPECT_NEAR(sliderOf(0).center().x(), groove.center().x(), 1);
    EXPECT_EQ(sliderOf(INT_MAX).right(), groove.right());
}

}  // namespace
