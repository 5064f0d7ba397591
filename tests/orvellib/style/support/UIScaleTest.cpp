#include "orvellib/style/support/UIScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Orvel::Style;

TEST(UIScale, ScreenFactorOfVirtualDesktops)
{
    const std::pair<QSize, double> cases[] = {
        {QSize(1920, 1080), 2.0}, {QSize(2560, 1440), 3.0}, {QSize(1280, 800), 1.5},
        {QSize(800, 600), 1.0},   {QSize(7680, 4320), 3.0}, {QSize(1600, 1000), 1.75},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_DOUBLE_EQ(screenFactor(size), expected) << size.width() << "x" << size.height();
}

TEST(UIScale, DpiFactorLimitsDefaultScale)
{
    // 72 DPI on a 2560 x 1440 desktop: the DPI factor 1 caps the screen's 3.
    EXPECT_DOUBLE_EQ(roundUIScale(nextUIScaleLimit(72 / 72.0, screenFactor(QSize(2560, 1440)))), 1.0);
    EXPECT_DOUBLE_EQ(roundUIScale(nextUIScaleLimit(144 / 72.0, screenFactor(QSize(2560, 1440)))), 2.0);
    // A later call never returns more than an earlier one.
    const double first = nextUIScaleLimit(2.0, 1.5);
    EXPECT_DOUBLE_EQ(nextUIScaleLimit(first, 3.0), 1.5);
}

TEST(UIScale, RoundsToQuartersUpToTwoAndHalvesAbove)
{
    EXPECT_DOUBLE_EQ(roundUIScale(1.42), 1.5);
    EXPECT_DOUBLE_EQ(roundUIScale(1.1), 1.0);
    EXPECT_DOUBLE_EQ(roundUIScale(2.0), 2.0);
    EXPECT_DOUBLE_EQ(roundUIScale(2.13), 2.0);
    EXPECT_DOUBLE_EQ(roundUIScale(2.84), 3.0);
}

TEST(UIScale, UnusableStoredScalesMeanTheDefault)
{
    // The offscreen screen is 800 x 600: its factor (and so every scale) is 1.
    const double fallback = defaultUIScale();
    for (double stored : {0.0, -2.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_DOUBLE_EQ(usableUIScale(stored), fallback) << stored;
    EXPECT_DOUBLE_EQ(usableUIScale(5.0), 1.0);
    EXPECT_DOUBLE_EQ(usableUIScale(0.5), 1.0);
}

}  // namespace
