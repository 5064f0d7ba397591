#include "TestFrames.h"

#include "filter/BristleArrays.h"
#include "filter/FilterRandom.h"
#include "filter/PaintBristles.h"
#include "filter/ScaledValues.h"
#include "filter/StrokeContext.h"
#include "filter/StrokeFootprint.h"
#include "filter/TracedStroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Pentimor::Filter;
using namespace PaintingTest;

// Every pixel a stroke paints lies in its footprint, for strokes of many
// sizes, directions, reaches and bends; otherwise strokes painted at once
// could touch the same pixel out of order.
TEST(StrokeFootprintTest, HoldsEveryPixelAStrokePaints)
{
    const int width = 130, height = 97;
    const Frame frame = patternFrame(width, height);
    std::vector<float> source, canvas, directionX, directionY;
    FilterRandom angles(5);
    for (std::size_t p = 0; p < static_cast<std::size_t>(width) * height; ++p) {
        for (int c = 1; c <= 3; ++c)
            source.push_back(frame.pixels[4 * p + c]);
        source.push_back(0.0f);
        const float theta = angles.uniform() * 1.5707964f;
        directionX.push_back(std::sin(theta));
        directionY.push_back(-std::cos(theta));
    }
    canvas = source;
    std::vector<float> coverage(static_cast<std::size_t>(width) * height, 0.0f);

    FilterSettings settings = baseSettings();
    settings.tolerance = 40.0f;
    FilterRandom rng(11);
    BristleArrays bristles;
    StrokeCounts counts;
    StrokeFootprint footprint;
    int checked = 0;
    for (float scale : {0.3f, 0.7f, 1.4f}) {
        settings.hairThickness = 1.0f / scale;
        const ScaledValues scaled = scaledValues(settings, scale);
        StrokeContext context{width, height, source.data(), canvas.data(), coverage.data(),
                              nullptr, directionX.data(), directionY.data(), settings, scaled,
                              rng, bristles, counts};
        for (int k = 0; k < 120; ++k) {
            const int x = rng.draw15() % width;
            const int y = rng.draw15() % height;
            const float thickness = (rng.uniform() * 0.25f + 1.0f) * scaled.thickness;
            const int n = static_cast<int>(settings.hairDensity * thickness / scaled.hair + 1.0f);
            const float length = scaled.length * (rng.uniform() + 1.5f);
            const TracedStroke stroke =
                traceStroke(context, x, y, n, thickness, length, settings.tolerance);
            bool active = false;
            for (int i = 0; i < n; ++i)
                active = active || bristles.side[i] != 0;
            if (!active)
                continue;
            markStrokeFootprint(context, stroke, footprint);
            const std::vector<float> canvasBefore = canvas, coverageBefore = coverage;
            paintBristles(rng, width, height, bristles, n, stroke.forwardReach,
                          stroke.backwardReach, stroke.length, stroke.dx, stroke.dy,
                          scaled.hair, settings.spread, coverage.data(), canvas.data());
            for (int py = 0; py < height; ++py) {
                for (int px = 0; px < width; ++px) {
                    const std::size_t p = static_cast<std::size_t>(py) * width + px;
                    const bool changed = coverage[p] != coverageBefore[p]
                        || canvas[4 * p] != canvasBefore[4 * p]
                        || canvas[4 * p + 1] != canvasBefore[4 * p + 1]
                        || canvas[4 * p + 2] != canvasBefore[4 * p + 2];
                    if (changed) {
                        ++checked;
                        ASSERT_TRUE(footprint.contains(px, py)) << px << ", " << py;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 10000);
}
