/*
 * Checks that stroke footprints are conservative enough to keep strokes painted at once apart. The
 * first test traces random strokes over a patterned frame, marks each footprint from a copy of the
 * generator state, paints with paintBristles, and asserts that every pixel whose coverage or
 * colour changed lies in the footprint. The second test builds footprints from oriented boxes. It
 * requires contains to match a rotated-point test pixel for pixel, requires overlaps to be true in
 * both orders whenever any pixel lies in both boxes, and requires enough disjoint random pairs to
 * be reported apart.
 */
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
    // The source keeps red, green and blue (frame bytes 1 to 3, skipping alpha) and adds a zero
    // fourth channel.
    for (std::size_t p = 0; p < static_cast<std::size_t>(width) * height; ++p) {
        for (int c = 1; c <= 3; ++c)
            source.push_back(frame.pixels[4 * p + c]);
        source.push_back(0.0f);
        const float theta = angles.uniform() * 1.5707964f;
        // Each pixel gets a unit direction (sin θ, -cos θ).
        directionX.push_back(std::sin(theta));
        directionY.push_back(-std::cos(theta));
    }
    // The canvas starts as a copy of the source.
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
        // Hair thickness is set per scale as the inverse of that scale.
        settings.hairThickness = 1.0f / scale;
        const ScaledValues scaled = scaledValues(settings, scale);
        // The context holds raw pointers into source, canvas, coverage and the direction vectors,
        // so none of them may be resized while it is in use.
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
            // The bristle count truncates, and the + 1 makes it at least 1 for positive inputs.
            const int n = static_cast<int>(settings.hairDensity * thickness / scaled.hair + 1.0f);
            const float length = scaled.length * (rng.uniform() + 1.5f);
            const TracedStroke stroke = traceStroke(context, x, y, n, thickness, length,
                                                    settings.tolerance);
            // When every traced bristle has side 0 the stroke would paint nothing, so there is
            // nothing to check.
            bool active = false;
            for (int i = 0; i < n; ++i)
                active = active || bristles.side[i] != 0;
            if (!active)
                continue;
            // The bend is drawn from a copy of the state, so rng is untouched and paintBristles
            // starts drawing from that same state.
            FilterRandom painting(rng.state());
            markStrokeFootprint(context, stroke, drawStrokeBend(painting), footprint);
            const std::vector<float> canvasBefore = canvas, coverageBefore = coverage;
            paintBristles(rng, width, height, bristles, n, stroke.forwardReach,
                          stroke.backwardReach, stroke.length, stroke.dx, stroke.dy, scaled.hair,
                          settings.spread, coverage.data(), canvas.data());
            for (int py = 0; py < height; ++py) {
                for (int px = 0; px < width; ++px) {
                    const std::size_t p = static_cast<std::size_t>(py) * width + px;
                    // Only coverage and the first three canvas channels are compared.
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
    // Guards against the test passing because hardly any pixel was painted.
    EXPECT_GT(checked, 10000);
}

namespace {

// A box given by its centre line's angle, for the tests.
struct Box
{
    // The angle is in radians; the along and across ranges are offsets from the origin along the
    // centre line and across it, with bounds inclusive.
    double originX, originY, angle, alongLow, alongHigh, acrossLow, acrossHigh;

    OrientedBox oriented() const
    {
        // OrientedBox takes the direction as cosine and sine rather than as an angle.
        return {originX,  originY,   std::cos(angle), std::sin(angle),
                alongLow, alongHigh, acrossLow,       acrossHigh};
    }

    // Point in the box, worked out by turning the point back by the angle.
    bool holds(int x, int y) const
    {
        const double dx = x - originX, dy = y - originY;
        // Rotating by -angle gives along = dx cos a + dy sin a and across = -dx sin a + dy cos a.
        const double along = dx * std::cos(-angle) - dy * std::sin(-angle);
        const double across = dx * std::sin(-angle) + dy * std::cos(-angle);
        return along >= alongLow && along <= alongHigh && across >= acrossLow
            && across <= acrossHigh;
    }
};

StrokeFootprint footprintOf(const Box &box, int width, int height)
{
    // reset sizes the footprint to the frame before the box is set.
    StrokeFootprint footprint;
    footprint.reset(width, height);
    footprint.setBox(box.oriented());
    return footprint;
}

} // namespace

// Strokes are painted at once only when their footprints do not overlap, so
// two footprints must overlap whenever some pixel lies in both boxes, also
// for crossing and touching boxes; boxes that share tiles but no pixel do not
// hold each other up. A box with a value that is not finite takes the frame.
// A footprint holds exactly the pixels of its box.
TEST(StrokeFootprintTest, OverlapWheneverAPixelLiesInBoth)
{
    const int width = 160, height = 120;
    const double inf = std::numeric_limits<double>::infinity();
    const double quarter = 0.78539816339744831;
    struct Case
    {
        const char *name;
        Box a, b;
        bool overlap;
    };
    // In "parallel, apart, same tiles" the boxes cover rows 1 to 7 and 11 to 17 over the same
    // columns, so they share no pixel. In "one not finite" the infinite box takes the whole frame
    // and so must meet the small box near the corner.
    const Case cases[] = {
        {"crossing in the middle",
         {55, 55, quarter, -60, 60, -1, 1},
         {55, 55, -quarter, -60, 60, -1, 1},
         true},
        {"end touching the other's side",
         {10, 50, 0, 0, 50, -2, 2},
         {30, 52, 2 * quarter, 0, 40, -2, 2},
         true},
        {"parallel, apart, same tiles", {2, 4, 0, 0, 26, -3, 3}, {2, 14, 0, 0, 26, -3, 3}, false},
        {"corner near a turned side",
         {40, 40, quarter, -5, 5, -5, 5},
         {48, 40, 0, 0, 30, -1, 1},
         false},
        {"one not finite", {inf, 0, 0, 0, 5, -2, 2}, {150, 110, 0, 0, 5, -1, 1}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StrokeFootprint a = footprintOf(c.a, width, height);
        const StrokeFootprint b = footprintOf(c.b, width, height);
        EXPECT_EQ(a.overlaps(b), c.overlap);
        EXPECT_EQ(b.overlaps(a), c.overlap);
    }

    FilterRandom rng(3);
    // Gives -20 for u = -1 and side + 20 for u = 1, so origins can lie off the frame.
    auto coordinate = [&](int side) { return (rng.uniform() + 1.0f) * 0.5f * (side + 40) - 20; };
    // Low bounds are negated draws, so for non-negative draws each box contains its own origin.
    auto extent = [&](float most) { return (rng.uniform() + 1.0f) * 0.5f * most; };
    int separated = 0;
    for (int k = 0; k < 1500; ++k) {
        const Box a{coordinate(width), coordinate(height), rng.uniform() * 3.2, -extent(40),
                    extent(40),        -extent(12),        extent(12)};
        // b's origin is offset by up to 40 from a's origin, which keeps many pairs close enough to
        // touch.
        const Box b{a.originX + rng.uniform() * 40,
                    a.originY + rng.uniform() * 40,
                    rng.uniform() * 3.2,
                    -extent(30),
                    extent(30),
                    -extent(6),
                    extent(6)};
        const StrokeFootprint fa = footprintOf(a, width, height);
        const StrokeFootprint fb = footprintOf(b, width, height);
        bool shared = false;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Membership must be exact, not just conservative.
                ASSERT_EQ(fa.contains(x, y), a.holds(x, y))
                    << "pair " << k << " at " << x << ", " << y;
                shared = shared || (a.holds(x, y) && b.holds(x, y));
            }
        }
        // Pairs that share no pixel may still be reported as overlapping; only pairs reported
        // apart count as separated.
        if (shared) {
            ASSERT_TRUE(fa.overlaps(fb)) << "pair " << k;
            ASSERT_TRUE(fb.overlaps(fa)) << "pair " << k;
        } else if (!fa.overlaps(fb)) {
            ++separated;
        }
    }
    // Stops overlaps from passing by always returning true.
    EXPECT_GT(separated, 300);
}
