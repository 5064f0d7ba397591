/*
 * Checks the block-wise image deformation against a slow per-pixel model and pins down the
 * control-grid sampler it relies on. referenceDeform fills two grids of displacements from
 * FilterRandom and samples them with sampleControlGrid at each pixel. It then clamps the displaced
 * position and blends the four neighbours bilinearly. deformImage must give exactly the same
 * floats, and must leave the seed where the generator stands after those draws.
 */
#include "filter/DeformImage.h"
#include "filter/FilterRandom.h"
#include "filter/SampleControlGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace Pentimor::Filter;

namespace {

// Four floats per pixel, each drawn from [0, 255) by a Mersenne Twister, so the same arguments
// always give the same plane.
std::vector<float> randomPlane(int width, int height, unsigned seed)
{
    std::vector<float> plane(static_cast<std::size_t>(width) * height * 4);
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> value(0.0f, 255.0f);
    for (float &v : plane)
        v = value(engine);
    return plane;
}

// The deformation evaluated pixel by pixel and channel by channel, the control
// grid sampled at each pixel afresh.
std::vector<float> referenceDeform(const std::vector<float> &in, int width, int height, int detail,
                                   int seed, float strength)
{
    // Grid side e is detail + 3. For detail 4 that gives 7 by 7, so 49 nodes each for x and y,
    // filled in turn from consecutive uniform draws in -1 to 1 scaled by strength.
    const int e = detail + 3;
    std::vector<float> gridX(e * e), gridY(e * e);
    FilterRandom random(static_cast<std::uint32_t>(seed));
    for (int j = 0; j < e * e; ++j) {
        gridX[j] = random.uniform() * strength;
        gridY[j] = random.uniform() * strength;
    }
    // Pixels map onto grid coordinates 1 to detail. For width 23 and detail 4, sx is 22 / 3, so
    // column 0 samples at gx 1 and column 22 at gx 4, and nodes 0, 5 and 6 lie beyond the ends.
    const float sx = static_cast<float>(width - 1) / static_cast<float>(detail - 1);
    const float sy = static_cast<float>(height - 1) / static_cast<float>(detail - 1);
    std::vector<float> out(in.size());
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k < height; ++k) {
            for (int i = 0; i < width; ++i) {
                const float gx = static_cast<float>(i) / sx + 1.0f;
                const float gy = static_cast<float>(k) / sy + 1.0f;
                float px = sampleControlGrid(e, gridX.data(), gx, gy) + static_cast<float>(i);
                float py = sampleControlGrid(e, gridY.data(), gx, gy) + static_cast<float>(k);
                // Clamping to size - 1.01 keeps ix + 1 inside the row. For width 9 the largest px
                // is 7.99, so ix is 7, fx is 0.99 and the right neighbour is column 8.
                if (px > width - 1.01)
                    px = static_cast<float>(width - 1.01);
                if (px < 0.0f)
                    px = 0.0f;
                if (py > height - 1.01)
                    py = static_cast<float>(height - 1.01);
                if (py < 0.0f)
                    py = 0.0f;
                const int ix = static_cast<int>(std::floor(px));
                const int iy = static_cast<int>(std::floor(py));
                const float fx = px - ix, fy = py - iy;
                auto t = [&](int x, int y) { return in[(y * width + x) * 4 + c]; };
                // The grouping fixes the order of additions; the comparison is exact, so another
                // order could change the last bit.
                out[(k * width + i) * 4 + c] =
                    ((t(ix, iy) * (1 - fx) * (1 - fy) + t(ix + 1, iy) * fx * (1 - fy))
                     + t(ix, iy + 1) * (1 - fx) * fy)
                    + t(ix + 1, iy + 1) * fx * fy;
            }
        }
    }
    return out;
}

// Whole-number coordinates land on nodes and return the stored value exactly, with e nodes per
// row, so (col 2, row 3) reads grid[3 * e + 2].
TEST(SampleControlGrid, NodesAndLinearGrids)
{
    const int e = 6;
    std::vector<float> grid(e * e);
    std::mt19937 engine(5);
    for (float &v : grid)
        v = std::uniform_real_distribution<float>(-9.0f, 9.0f)(engine);
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(sampleControlGrid(e, grid.data(), static_cast<float>(col),
                                        static_cast<float>(row)),
                      grid[row * e + col]);

    // Cubic interpolation reproduces a linear field.
    for (int row = 0; row < e; ++row)
        for (int col = 0; col < e; ++col)
            grid[row * e + col] = 2.0f * col - 3.0f * row;
    for (float gx : {1.0f, 1.3f, 2.5f, 3.99f})
        for (float gy : {1.0f, 1.7f, 3.2f})
            EXPECT_NEAR(sampleControlGrid(e, grid.data(), gx, gy), 2.0f * gx - 3.0f * gy, 1e-4f);
}

TEST(DeformImage, MatchesPixelByPixelEvaluation)
{
    const struct
    {
        int width, height, detail, seed;
        float strength;
    } cases[] = {
        {23, 17, 4, 1, 5.0f},    {40, 12, 2, 9999, 12.0f}, {16, 16, 25, 77, 3.0f},
        {11, 30, 7, 123, 40.0f}, {20, 70, 6, 31, 9.0f}, // tall enough for several blocks of rows
    };
    for (const auto &c : cases) {
        const std::vector<float> in = randomPlane(c.width, c.height, c.seed);
        std::vector<float> plane = in;
        const std::int32_t dims[2] = {c.width, c.height};
        const std::int32_t topLeft[2] = {0, 0};
        std::int32_t seed = c.seed;
        // The rectangle is the whole image here; seed is passed by reference and comes back
        // advanced.
        deformImage(dims, topLeft, dims, c.detail, seed, plane.data(), c.strength);
        EXPECT_EQ(plane, referenceDeform(in, c.width, c.height, c.detail, c.seed, c.strength))
            << c.width << "x" << c.height;

        // A fresh generator stepped twice per node, 2 * e * e times (98 for detail 4), must reach
        // the seed deformImage left.
        FilterRandom random(static_cast<std::uint32_t>(c.seed));
        for (int j = 0; j < 2 * (c.detail + 3) * (c.detail + 3); ++j)
            random.step();
        EXPECT_EQ(seed, static_cast<std::int32_t>(random.state()));
    }
}

TEST(DeformImage, SameSeedSameField)
{
    const std::vector<float> in = randomPlane(19, 13, 4);
    const std::int32_t dims[2] = {19, 13};
    const std::int32_t topLeft[2] = {0, 0};
    std::vector<float> first = in, second = in;
    std::int32_t seed1 = 42, seed2 = 42;
    deformImage(dims, topLeft, dims, 5, seed1, first.data(), 8.0f);
    deformImage(dims, topLeft, dims, 5, seed2, second.data(), 8.0f);
    EXPECT_EQ(first, second);
    // Strength 8 must move something, so equal outputs are not just the untouched input.
    EXPECT_NE(first, in);
}

// Without displacement only the last column and row move: their sample
// positions are held at size - 1.01 so the bilinear neighbour stays inside.
TEST(DeformImage, ZeroStrengthKeepsAllButTheLastColumnAndRow)
{
    const int width = 9, height = 7;
    const std::vector<float> in = randomPlane(width, height, 8);
    std::vector<float> plane = in;
    const std::int32_t dims[2] = {width, height};
    const std::int32_t topLeft[2] = {0, 0};
    std::int32_t seed = 3;
    // With strength 0 every node is 0 and each pixel samples itself, so all but the last column
    // and row keep their exact values.
    deformImage(dims, topLeft, dims, 4, seed, plane.data(), 0.0f);
    for (int y = 0; y < height - 1; ++y)
        for (int x = 0; x < width - 1; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(plane[(y * width + x) * 4 + c], in[(y * width + x) * 4 + c]);
    // Channel 0 of the last pixel in row 2. Its x is clamped to 7.99, which blends 0.99 of itself
    // with 0.01 of the pixel four floats back.
    const int last = (2 * width + width - 1) * 4;
    EXPECT_NEAR(plane[last], 0.99f * in[last] + 0.01f * in[last - 4], 1e-3f);
}

// Samples never leave the rectangle, also for one pixel wide or high ones.
TEST(DeformImage, ThinRectanglesStayInside)
{
    for (const auto &size : {std::pair{1, 6}, std::pair{6, 1}, std::pair{1, 1}}) {
        const std::vector<float> in = randomPlane(size.first, size.second, 2);
        std::vector<float> plane = in;
        const std::int32_t dims[2] = {8, 8};
        const std::int32_t topLeft[2] = {2, 3};
        const std::int32_t bottomRight[2] = {2 + size.first, 3 + size.second};
        std::int32_t seed = 5;
        // Bilinear weights are non-negative and sum to one, so every output stays within the 0 to
        // 255 range of the input.
        deformImage(dims, topLeft, bottomRight, 3, seed, plane.data(), 30.0f);
        for (float v : plane)
            EXPECT_TRUE(v >= 0.0f && v <= 255.0f);
    }
}

} // namespace
