/*
 * Checks that the optimised painting stages give the bytes of simpler forms. paintBristles is run
 * against referencePaintBristles on random strokes, comparing update counts, generator state and
 * surface bytes after each stroke. FilterCoreCounted with several worker counts is compared
 * against zero workers. Relief, whitening and compositing run in row blocks through parallelRows
 * are compared against one pass over the frame.
 */
#include "ReferenceStages.h"
#include "TestFrames.h"

#include "filter/BristleArrays.h"
#include "filter/ChannelLayout.h"
#include "filter/CompositeOverWhite.h"
#include "filter/FilterCore.h"
#include "filter/FilterRandom.h"
#include "filter/FilterSettings.h"
#include "filter/PaintBristles.h"
#include "filter/ParallelRows.h"
#include "filter/ReliefLighting.h"
#include "filter/StrokeContext.h"
#include "filter/VividWhitening.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Pentimor::Filter;
using namespace PaintingTest;

namespace {

// A canvas and coverage pair with a painted look: varied colours, some
// unpainted pixels.
struct Surface
{
    int width;
    int height;
    // Four floats per pixel, with the fourth set to 0.
    std::vector<float> canvas;
    // One float per pixel, 0 when the draw is a multiple of 3 and the draw divided by 1000
    // otherwise.
    std::vector<float> coverage;

    Surface(int w, int h, FilterRandom &rng) : width(w), height(h)
    {
        for (int p = 0; p < w * h; ++p) {
            canvas.insert(canvas.end(),
                          {rng.draw15() / 128.5f, rng.draw15() / 128.5f, rng.draw15() / 128.5f,
                           0.0f});
            const int d = rng.draw15();
            coverage.push_back(d % 3 == 0 ? 0.0f : d / 1000.0f);
        }
    }

    bool sameBytes(const Surface &other) const
    {
        // memcmp compares bytes, so -0 against +0 or differing NaN bits count as a difference
        // where float equality would not.
        return std::memcmp(canvas.data(), other.canvas.data(), canvas.size() * sizeof(float)) == 0
            && std::memcmp(coverage.data(), other.coverage.data(), coverage.size() * sizeof(float))
            == 0;
    }
};

} // namespace

// Many random strokes of every size, painted by both forms on the same
// surfaces, give the same canvas, coverage and generator state stroke by stroke.
TEST(OptimisedStagesTest, PaintBristlesMatchesThePlainForm)
{
    FilterRandom setup(2024);
    const int width = 61, height = 47;
    Surface fast(width, height, setup);
    // The copy gives both forms identical starting bytes.
    Surface plain = fast;
    BristleArrays bristles;
    // Both generators start from the same seed, so equal states after a stroke show that both
    // forms drew the same number of values.
    FilterRandom fastRng(7), plainRng(7);
    for (int stroke = 0; stroke < 400; ++stroke) {
        // The count runs from 0 to 39, so strokes with no bristles are included.
        const int n = setup.draw15() % 40;
        // Resizing before each stroke lets the bristle count change from stroke to stroke.
        bristles.resize(n);
        for (int i = 0; i < n; ++i) {
            bristles.side[i] = setup.draw15() % 3 - 1;
            bristles.x[i] = setup.uniform() * 40.0f + 30.0f;
            bristles.y[i] = setup.uniform() * 30.0f + 23.0f;
            for (int c = 0; c < 3; ++c)
                bristles.paintColour[3 * i + c] = (setup.uniform() + 1.0f) * 127.5f;
        }
        // All stroke parameters come from setup, which is separate from the two painting
        // generators, so both forms receive the same stroke.
        const float f1 = (setup.uniform() + 1.0f) * 0.6f;
        const float f2 = (setup.uniform() + 1.0f) * 0.6f;
        const float len = (setup.uniform() + 1.5f) * 15.0f;
        const float dx = setup.uniform() * len;
        const float dy = setup.uniform() * len;
        const float hL = (setup.uniform() + 1.2f) * 2.0f;
        const float spread = (setup.uniform() + 1.01f) * 12.0f;
        const std::int64_t fastUpdates = paintBristles(fastRng, width, height, bristles, n, f1, f2,
                                                       len, dx, dy, hL, spread,
                                                       fast.coverage.data(), fast.canvas.data());
        const std::int64_t plainUpdates =
            referencePaintBristles(plainRng, width, height, bristles, n, f1, f2, len, dx, dy, hL,
                                   spread, plain.coverage.data(), plain.canvas.data());
        // ASSERT stops at the first diverging stroke, since every later stroke would paint on a
        // different surface.
        ASSERT_EQ(fastUpdates, plainUpdates) << "stroke " << stroke;
        ASSERT_EQ(fastRng.state(), plainRng.state()) << "stroke " << stroke;
        ASSERT_TRUE(fast.sameBytes(plain)) << "stroke " << stroke;
    }
}

namespace {

std::vector<std::uint8_t> paintWithWorkers(const Frame &frame, const FilterSettings &settings,
                                           int workers)
{
    std::vector<std::uint8_t> out(frame.pixels.size());
    const std::int32_t dims[2] = {frame.width, frame.height};
    StrokeCounts counts;
    // The output has the input's byte size; zero workers is the serial reference the tests compare
    // against.
    FilterCoreCounted(dims, frame.pixels.data(), out.data(), &settings, counts, workers);
    return out;
}

} // namespace

// Strokes painted on worker threads give the bytes of strokes painted one
// after another, for several frames and settings.
TEST(OptimisedStagesTest, StrokeWorkersPaintTheSerialPicture)
{
    struct Case
    {
        const char *name;
        int width;
        int height;
        void (*adjust)(FilterSettings &);
    };
    const Case cases[] = {
        {"base settings", 160, 120, [](FilterSettings &) {}},
        {"deformation, jitter, relief and whitening", 150, 110,
         [](FilterSettings &s) {
             s.deformAmount = 50;
             s.deformDetail = 7;
             s.hueJitter = 40;
             s.saturationJitter = 30;
             s.luminanceJitter = 70;
             s.relief = 0.15f;
             s.vivid = 20.0f;
         }},
        {"thin strokes, thick finishing", 140, 100,
         [](FilterSettings &s) {
             s.strokeThickness = 6.0f;
             s.strokeLength = 60.0f;
             s.finishingThreshold = 30.0f;
             s.seed = 77.0f;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FilterSettings settings = baseSettings();
        c.adjust(settings);
        const Frame frame = patternFrame(c.width, c.height);
        // The serial picture is painted once per case and reused for each worker count.
        const std::vector<std::uint8_t> serial = paintWithWorkers(frame, settings, 0);
        // The worker counts include a single worker as well as several.
        for (const int workers : {1, 5, 7})
            EXPECT_EQ(paintWithWorkers(frame, settings, workers), serial) << workers << " workers";
    }
}

// Relief, whitening and compositing by blocks of rows at once give the bytes
// of one pass over the whole frame.
TEST(OptimisedStagesTest, RowBlocksFinishTheFrameLikeOnePass)
{
    FilterRandom setup(99);
    const int width = 83, height = 151;
    const Surface painted(width, height, setup);
    std::vector<float> alpha;
    for (int p = 0; p < width * height; ++p)
        alpha.push_back((setup.uniform() + 1.0f) * 0.6f - 0.1f);
    ChannelLayout layout;
    const std::int32_t ids[] = {ChannelAlpha, ChannelRed, ChannelGreen, ChannelBlue};
    buildChannelLayout(layout, ids, 4, -1);

    // colour is taken by value, so each run works on its own copy of the canvas.
    const auto finish = [&](std::vector<float> colour, bool inBlocks) {
        // Both runs start from the same filled buffer, so any byte neither run writes still
        // compares equal.
        std::vector<std::uint8_t> dst(static_cast<std::size_t>(width) * height * 4, 7);
        const auto rows = [&](int begin, int end) {
            applyRelief(colour.data(), painted.coverage.data(), width, height, 0.1f, begin, end);
            applyVivid(colour.data(), painted.coverage.data(), width, 25.0f, begin, end);
            compositeOverWhite(colour.data(), alpha.data(), dst.data(), layout, width, begin, end);
        };
        // In blocks, one block may reach whitening or compositing before another block's relief
        // has run, while the single pass finishes each row's relief and whitening before
        // compositing. Equal bytes show that this order does not matter.
        if (inBlocks)
            parallelRows(height, rows);
        else
            rows(0, height);
        return dst;
    };
    EXPECT_EQ(finish(painted.canvas, true), finish(painted.canvas, false));
}
