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
#include <limits>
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
        StrokeContext context{width,
                              height,
                              source.data(),
                              canvas.data(),
                              coverage.data(),
                              nullptr,
                              directionX.data(),
                              directionY.data(),
                              settings,
                              scaled,
                              rng,
                              bristles,
                              counts};
        for (int k = 0; k < 120; ++k) {
            const int x = rng.draw15() % width;
            const int y = rng.draw15() % height;
            const float thickness = (rng.uniform() * 0.25f + 1.0f) * scaled.thickness;
            const int n = static_cast<int>(settings.hairDensity * thickness / scaled.hair + 1.0f);
            const float length = scaled.length * (rng.uniform() + 1.5f);
            const TracedStroke stroke = traceStroke(context, x, y, n, thickness, length,
                                                    settings.tolerance);
            bool active = false;
            for (int i = 0; i < n; ++i)
                active = active || bristles.side[i] != 0;
            if (!active)
                continue;
            FilterRandom painting(rng.state());
            markStrokeFootprint(context, stroke, drawStrokeBend(painting), footprint);
            const std::vector<float> canvasBefore = canvas, coverageBefore = coverage;
            paintBristles(rng, width, height, bristles, n, stroke.forwardReach,
                          stroke.backwardReach, stroke.length, stroke.dx, stroke.dy, scaled.hair,
                          settings.spread, coverage.data(), canvas.data());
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

namespace {

struct Capsule
{
    float ax, ay, bx, by, radius;

    bool holds(int x, int y) const
    {
        const double sx = bx - ax, sy = by - ay;
        const double lengthSquared = sx * sx + sy * sy;
        double t = lengthSquared > 0.0 ? ((x - ax) * sx + (y - ay) * sy) / lengthSquared : 0.0;
        t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
        const double dx = x - (ax + t * sx), dy = y - (ay + t * sy);
        return dx * dx + dy * dy <= static_cast<double>(radius) * radius;
    }
};

StrokeFootprint footprintOf(const Capsule &capsule, int width, int height)
{
    StrokeFootprint footprint;
    footprint.reset(width, height);
    footprint.setCapsule(capsule.ax, capsule.ay, capsule.bx, capsule.by, capsule.radius);
    return footprint;
}

} // namespace

// Strokes are painted at once only when their footprints do not overlap, so
// two footprints must overlap whenever some pixel lies in both capsules, also
// for crossing and touching capsules; capsules that share tiles but no pixel
// do not hold each other up. A capsule with a non-finite end takes the frame.
TEST(StrokeFootprintTest, OverlapWheneverAPixelLiesInBoth)
{
    const int width = 160, height = 120;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char *name;
        Capsule a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"crossing in the middle", {10, 10, 100, 100, 1}, {10, 100, 100, 10, 1}, true},
        {"end touching the other's side", {10, 50, 60, 50, 2}, {30, 53.5f, 30, 90, 2}, true},
        {"parallel, apart, same tiles", {2, 4, 28, 4, 3}, {2, 14, 28, 14, 3}, false},
        {"in one another's end", {40, 40, 40, 40, 5}, {44, 40, 80, 40, 0.5f}, true},
        {"one not finite", {inf, 0, 5, 5, 2}, {150, 110, 155, 115, 1}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StrokeFootprint a = footprintOf(c.a, width, height);
        const StrokeFootprint b = footprintOf(c.b, width, height);
        EXPECT_EQ(a.overlaps(b), c.overlap);
        EXPECT_EQ(b.overlaps(a), c.overlap);
    }

    FilterRandom rng(3);
    auto coordinate = [&](int side) { return (rng.uniform() + 1.0f) * 0.5f * (side + 40) - 20; };
    int separated = 0;
    for (int k = 0; k < 1500; ++k) {
        const Capsule a{coordinate(width), coordinate(height), coordinate(width),
                        coordinate(height), (rng.uniform() + 1.0f) * 12.0f + 0.5f};
        const Capsule b{coordinate(width), coordinate(height), a.bx + rng.uniform() * 30.0f,
                        a.by + rng.uniform() * 30.0f, (rng.uniform() + 1.0f) * 6.0f + 0.5f};
        bool shared = false;
        for (int y = 0; y < height && !shared; ++y)
            for (int x = 0; x < width && !shared; ++x)
                shared = a.holds(x, y) && b.holds(x, y);
        const StrokeFootprint fa = footprintOf(a, width, height);
        const StrokeFootprint fb = footprintOf(b, width, height);
        if (shared) {
            ASSERT_TRUE(fa.overlaps(fb)) << "pair " << k;
            ASSERT_TRUE(fb.overlaps(fa)) << "pair " << k;
        } else if (!fa.overlaps(fb)) {
            ++separated;
        }
    }
    EXPECT_GT(separated, 300);
}
