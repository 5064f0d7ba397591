/*
 * Pins how many random draws the stroke stages take, what edge tracing returns at its limits, and
 * how the RGB to HSI conversions behave. Draw counts are checked by comparing the final generator
 * state with the state after a known number of step calls, since one draw more or less would shift
 * every later value. Sources are flat four-channel planes built by flatSource.
 */
#include "filter/BristleArrays.h"
#include "filter/FilterRandom.h"
#include "filter/HsiColour.h"
#include "filter/PaintBristles.h"
#include "filter/PrepareStroke.h"
#include "filter/TraceBristles.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace Pentimor::Filter;

namespace {

// Advances a fresh generator from the given state by the given number of steps and returns its
// state.
std::uint32_t stateAfterSteps(std::uint32_t state, int steps)
{
    FilterRandom rng(state);
    for (int i = 0; i < steps; ++i)
        rng.step();
    return rng.state();
}

// A flat four-channel source plane of one colour.
std::vector<float> flatSource(int width, int height, float r, float g, float b)
{
    std::vector<float> plane;
    for (int p = 0; p < width * height; ++p)
        plane.insert(plane.end(), {r, g, b, 0.0f});
    return plane;
}

} // namespace

TEST(StrokeStagesTest, PrepareStrokeWithoutBristlesTakesThreeSteps)
{
    const std::vector<float> source = flatSource(16, 16, 10, 20, 30);
    const float colour0[3] = {10, 20, 30};
    BristleArrays bristles;
    // A zero and a negative count must both take exactly three steps.
    for (int n : {0, -3}) {
        FilterRandom rng(12345);
        prepareStroke(rng, 16, 16, n, colour0, source.data(), 5.0f, 8.0f, 8.0f, 0.0f, -1.0f, 10.0f,
                      0.0f, 0.0f, 0.0f, bristles);
        EXPECT_EQ(rng.state(), stateAfterSteps(12345, 3));
    }
}

TEST(StrokeStagesTest, PaintBristlesTakesTwoStepsPlusTwoPerActiveBristle)
{
    const int width = 20, height = 20;
    std::vector<float> canvas = flatSource(width, height, 50, 60, 70);
    std::vector<float> coverage(width * height, 0.0f);
    BristleArrays bristles;
    bristles.resize(5);
    // Three of the five sides are nonzero, so 2 + 2 * 3 = 8 steps are expected.
    const int sides[5] = {1, 0, -1, 1, 0};
    for (int i = 0; i < 5; ++i) {
        bristles.side[i] = sides[i];
        bristles.x[i] = 8.0f + i;
        bristles.y[i] = 10.0f;
        for (int c = 0; c < 3; ++c)
            bristles.paintColour[3 * i + c] = 200.0f;
    }
    FilterRandom none(99);
    // n = 0 still takes the two bend draws.
    paintBristles(none, width, height, bristles, 0, 0.5f, 0.5f, 10.0f, 0.0f, 10.0f, 1.0f, 4.0f,
                  coverage.data(), canvas.data());
    EXPECT_EQ(none.state(), stateAfterSteps(99, 2));

    FilterRandom rng(99);
    const std::int64_t updates = paintBristles(rng, width, height, bristles, 5, 0.5f, 0.5f, 10.0f,
                                               0.0f, 10.0f, 1.0f, 4.0f, coverage.data(),
                                               canvas.data());
    EXPECT_EQ(rng.state(), stateAfterSteps(99, 2 + 2 * 3));
    EXPECT_GT(updates, 0);
    // Painted pixels take the bristles' colour (up to rounding where they overlap).
    bool painted = false;
    for (int p = 0; p < width * height; ++p) {
        if (coverage[p] > 0.0f) {
            painted = true;
            // Under the reference form, pickup happens only where coverage is already above zero,
            // and those pixels already hold 200, so the brush never drifts from 200.
            EXPECT_NEAR(canvas[4 * p], 200.0f, 1e-3f);
        }
    }
    EXPECT_TRUE(painted);
}

TEST(StrokeStagesTest, TraceToEdgeReturnsOneStepWhenTheFirstSampleLeavesOrDiffers)
{
    std::vector<float> source = flatSource(10, 10, 100, 100, 100);
    const float same[3] = {100, 100, 100};
    const float other[3] = {0, 0, 0};
    const float len = 10.0f;
    // Whether the first sample leaves the frame or meets a different colour, the result is the
    // same single step of 2.5 / len.
    EXPECT_EQ(traceToEdge(10, 10, same, source.data(), len, 10.0f, 0.0f, 5.0f, 8.0f, 4.0f),
              2.5f / len);
    EXPECT_EQ(traceToEdge(10, 10, other, source.data(), len, 1.0f, 0.0f, 5.0f, 2.0f, 4.0f),
              2.5f / len);
    // A walk without an edge ends just past 1.
    const float f = traceToEdge(10, 10, same, source.data(), len, 1.0f, 1.0f, 5.0f, 2.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LT(f, 1.0f + 2.5f / len + 1e-6f);
    // A NaN position is outside the frame.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(traceToEdge(10, 10, same, source.data(), len, 1.0f, 0.0f, 5.0f, nan, 2.0f),
              2.5f / len);
}

TEST(StrokeStagesTest, RgbToHsiOfRedAndGrey)
{
    float h, s, i;
    rgbToHsi(h, s, i, 1.0f, 0.0f, 0.0f);
    // Pure red gives hue 0, saturation 1 and intensity equal to 1/3 rounded to float.
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(i, 0.333333343f);

    rgbToHsi(h, s, i, 0.5f, 0.5f, 0.5f);
    // A grey comes back with hue -2 and saturation 0.
    EXPECT_EQ(h, -2.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(i, 0.5f);
}

TEST(StrokeStagesTest, HsiRoundTripKeepsColoursOfEverySector)
{
    const float colours[][3] = {{0.8f, 0.3f, 0.1f},
                                {0.1f, 0.7f, 0.2f},
                                {0.2f, 0.3f, 0.9f},
                                {0.9f, 0.1f, 0.6f}};
    for (const auto &colour : colours) {
        float h, s, i, r, g, b;
        rgbToHsi(h, s, i, colour[0], colour[1], colour[2]);
        hsiToRgb(r, g, b, h, s, i);
        EXPECT_NEAR(r, colour[0], 1e-5f);
        EXPECT_NEAR(g, colour[1], 1e-5f);
        EXPECT_NEAR(b, colour[2], 1e-5f);
    }
    float r, g, b;
    // Hue -2 with saturation 0 gives a grey at the intensity.
    hsiToRgb(r, g, b, -2.0f, 0.0f, 0.4f);
    EXPECT_EQ(r, 0.4f);
    EXPECT_EQ(g, 0.4f);
    EXPECT_EQ(b, 0.4f);
}

TEST(StrokeStagesTest, FirstStepFromSeedZero)
{
    // Pins the first output for this seed, so any change to the step rule shows up here.
    FilterRandom rng(10);
    EXPECT_EQ(rng.step(), 4671141u);
}
