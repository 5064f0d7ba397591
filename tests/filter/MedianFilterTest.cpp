/*
 * Checks medianFilter and the vector median search against sorting each window, with edges
 * replicated by clamping. The output plane holds four floats per pixel: red, green and blue
 * medians in slots 0 to 2, while slot 3 is left as it was. The tests also pin which row widths and
 * radii select the search and whether channels are read through the ChannelLayout, and they cover
 * flat frames, a lone outlier and the corner weighting of clamped edges.
 */
#include "filter/MedianFilter.h"
#include "filter/ChannelLayout.h"
#include "filter/MedianBitSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Pentimor::Filter;

namespace {

ChannelLayout argbLayout()
{
    const std::int32_t ids[] = {ChannelAlpha, ChannelRed, ChannelGreen, ChannelBlue};
    ChannelLayout layout;
    // Pixel bytes in the order alpha, red, green, blue.
    buildChannelLayout(layout, ids, 4, -1);
    return layout;
}

// The median of every window by sorting it, edges replicated.
std::vector<float> bruteForceMedian(const std::vector<std::uint8_t> &pixels, int width, int height,
                                    int rx, int ry, const ChannelLayout &layout)
{
    // The -1 fill in slot 3 matches medianFilter, which leaves that slot unwritten, so whole
    // planes can be compared.
    std::vector<float> plane(static_cast<std::size_t>(width) * height * 4, -1.0f);
    const ChannelId ids[3] = {ChannelRed, ChannelGreen, ChannelBlue};
    std::vector<int> window;
    for (int c = 0; c < 3; ++c) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                window.clear();
                for (int dy = -ry; dy <= ry; ++dy) {
                    for (int dx = -rx; dx <= rx; ++dx) {
                        const int sx = std::clamp(x + dx, 0, width - 1);
                        const int sy = std::clamp(y + dy, 0, height - 1);
                        window.push_back(
                            pixels[(sy * width + sx) * layout.count + layout.map[ids[c]]]);
                    }
                }
                std::sort(window.begin(), window.end());
                // A window holds (2rx + 1)(2ry + 1) values, always an odd count, so size / 2 is
                // the exact middle; for example, radius 1 gives nine values and index 4.
                plane[(y * width + x) * 4 + c] = static_cast<float>(window[window.size() / 2]);
            }
        }
    }
    return plane;
}

TEST(MedianFilter, EqualsSortedWindowsOnRandomFrames)
{
    const ChannelLayout layout = argbLayout();
    const struct
    {
        int width, height, rx, ry, levels;
    } cases[] = {
        {1, 1, 0, 0, 256},   {1, 1, 2, 2, 256},    {7, 5, 1, 1, 256},  {13, 9, 2, 2, 256},
        {16, 11, 3, 1, 4},   {5, 17, 1, 4, 256},   {9, 8, 5, 5, 3},    {20, 3, 6, 6, 256},
        {12, 12, 0, 2, 256}, {31, 7, 15, 15, 256}, {9, 50, 2, 3, 256}, {23, 70, 1, 2, 16},
    };
    std::mt19937 engine(7);
    for (const auto &c : cases) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width) * c.height * 4);
        std::uniform_int_distribution<int> value(0, c.levels - 1);
        for (auto &byte : pixels)
            byte = static_cast<std::uint8_t>(value(engine) * (255 / std::max(c.levels - 1, 1)));

        std::vector<float> plane(pixels.size(), -1.0f);
        medianFilter(c.width, c.height, c.rx, c.ry, layout, pixels.data(), plane.data());
        // The cases include 1 x 1 frames and radii larger than the frame, where every window is
        // made of replicated edge values.
        EXPECT_EQ(plane, bruteForceMedian(pixels, c.width, c.height, c.rx, c.ry, layout))
            << c.width << "x" << c.height << " r " << c.rx << "," << c.ry;
    }
}

// The red channel of ARGB pixels with its edges replicated by the radii, as
// the vector search reads it.
std::vector<std::uint8_t> paddedRed(const std::vector<std::uint8_t> &pixels, int width, int height,
                                    int rx, int ry)
{
    // Each padded row is widened by rx on both sides and the rows are extended by ry above and
    // below, so a window never leaves the buffer.
    const int stride = width + 2 * rx;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(stride) * (height + 2 * ry));
    for (int y = 0; y < height + 2 * ry; ++y)
        for (int x = 0; x < stride; ++x)
            padded[y * stride + x] =
                pixels[(std::clamp(y - ry, 0, height - 1) * width + std::clamp(x - rx, 0, width - 1))
                           * 4
                       + 1];
    return padded;
}

// Every lane count the processor offers gives the sorted windows' medians,
// also in the last group of a row, which overlaps the one before it. (The
// frames of the test above that are 16 pixels wide or more go through the
// search inside medianFilter.)
TEST(MedianFilter, VectorSearchEqualsSortedWindows)
{
    const ChannelLayout layout = argbLayout();
    const struct
    {
        int width, height, rx, ry, levels;
    } cases[] = {
        {16, 5, 1, 1, 256}, {17, 9, 3, 3, 256}, {32, 4, 0, 0, 256}, {45, 6, 2, 2, 3},
        {40, 4, 7, 8, 256}, {70, 3, 3, 1, 16},  {33, 7, 1, 5, 2},   {64, 5, 4, 2, 256},
    };
    std::mt19937 engine(5);
    for (const auto &c : cases) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width) * c.height * 4);
        std::uniform_int_distribution<int> value(0, c.levels - 1);
        for (auto &byte : pixels)
            byte = static_cast<std::uint8_t>(value(engine) * (255 / std::max(c.levels - 1, 1)));
        const std::vector<float> expected = bruteForceMedian(pixels, c.width, c.height, c.rx, c.ry,
                                                             layout);
        const std::vector<std::uint8_t> padded = paddedRed(pixels, c.width, c.height, c.rx, c.ry);
        // A lane count of 0 means the search is not used, as the next test shows; otherwise the
        // value is the widest lane count, and the loop below tries each power of two from 16 up to
        // it.
        const int widest = medianSearchLanes(c.width, c.rx, c.ry);
        ASSERT_GE(widest, 16) << c.width << "x" << c.height;
        for (int lanes = 16; lanes <= widest; lanes *= 2) {
            std::vector<float> plane(pixels.size(), -1.0f);
            // The stride passed is the padded row width, and rows 0 to height are searched.
            searchMedianRows(padded.data(), c.width + 2 * c.rx, c.width, 0, c.height, c.rx, c.ry,
                             plane.data(), 0, lanes);
            // Only slot 0, the red median, is compared, because the padded input holds red alone.
            for (std::size_t p = 0; p < plane.size(); p += 4)
                ASSERT_EQ(plane[p], expected[p])
                    << c.width << "x" << c.height << " r " << c.rx << "," << c.ry << " lanes "
                    << lanes << " pixel " << p / 4;
        }
    }
}

TEST(MedianFilter, VectorSearchTakesNarrowRowsAndLargeWindowsNot)
{
    const struct
    {
        int width, rx, ry;
        bool searched;
    } cases[] = {
        {15, 1, 1, false},   {16, 1, 1, true},     {16, 8, 7, true},     {16, 8, 8, false},
        {400, 0, 127, true}, {400, 0, 128, false}, {400, 300, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(medianSearchLanes(c.width, c.rx, c.ry) > 0, c.searched)
            << c.width << " r " << c.rx << "," << c.ry;
}

TEST(MedianFilter, ReadsChannelsThroughTheLayout)
{
    // Three-byte pixels in the order blue, green, red.
    const std::int32_t ids[] = {ChannelBlue, ChannelGreen, ChannelRed};
    ChannelLayout layout;
    ASSERT_TRUE(buildChannelLayout(layout, ids, 3, -1));
    const int width = 6, height = 4;
    // Three bytes per pixel; the layout maps red to offset 2 and blue to offset 0, so a filter
    // that assumed ARGB offsets would read the wrong bytes.
    std::vector<std::uint8_t> pixels(width * height * 3);
    std::mt19937 engine(3);
    for (auto &byte : pixels)
        byte = static_cast<std::uint8_t>(engine());
    std::vector<float> plane(width * height * 4, -1.0f);
    medianFilter(width, height, 1, 1, layout, pixels.data(), plane.data());
    EXPECT_EQ(plane, bruteForceMedian(pixels, width, height, 1, 1, layout));
}

TEST(MedianFilter, FlatFrameAndLonePixel)
{
    const ChannelLayout layout = argbLayout();
    const int width = 5, height = 5;
    std::vector<std::uint8_t> pixels(width * height * 4);
    for (int p = 0; p < width * height; ++p) {
        // Alpha is 255 and red, green and blue are 10, 20 and 30. Alpha is not filtered, so output
        // slots 0 to 2 carry the red, green and blue medians.
        pixels[p * 4 + 0] = 255;
        pixels[p * 4 + 1] = 10;
        pixels[p * 4 + 2] = 20;
        pixels[p * 4 + 3] = 30;
    }
    // The outlier is one value in each nine-value window, so every red median stays 10.
    pixels[(2 * width + 2) * 4 + 1] = 200; // one odd red pixel
    std::vector<float> plane(width * height * 4, -1.0f);
    medianFilter(width, height, 1, 1, layout, pixels.data(), plane.data());
    for (int p = 0; p < width * height; ++p) {
        EXPECT_EQ(plane[p * 4 + 0], 10.0f);
        EXPECT_EQ(plane[p * 4 + 1], 20.0f);
        EXPECT_EQ(plane[p * 4 + 2], 30.0f);
        EXPECT_EQ(plane[p * 4 + 3], -1.0f); // channel 3 is not written
    }
}

TEST(MedianFilter, CornerCountsTheReplicatedCornerFourTimes)
{
    const ChannelLayout layout = argbLayout();
    // Red values of a 3 x 3 frame; the corner (0, 0) is 100, its neighbours 0.
    // Its radius-1 window holds 100 four times and 0 five times: median 0.
    // With 100 also at (1, 0) the window holds 100 six times: median 100.
    const int width = 3, height = 3;
    std::vector<std::uint8_t> pixels(width * height * 4, 0);
    // Byte 1 is the red of pixel (0, 0). The clamped window of (0, 0) reads it for dx and dy in
    // {-1, 0}, which is four times.
    pixels[1] = 100;
    // Only slot 0 is checked, so the plane needs no -1 fill.
    std::vector<float> plane(width * height * 4);
    medianFilter(width, height, 1, 1, layout, pixels.data(), plane.data());
    EXPECT_EQ(plane[0], 0.0f);
    // The red of pixel (1, 0) appears in the corner window for dx = 1 and dy in {-1, 0}, which is
    // twice, bringing the count of 100 to six of nine.
    pixels[4 + 1] = 100;
    medianFilter(width, height, 1, 1, layout, pixels.data(), plane.data());
    EXPECT_EQ(plane[0], 100.0f);
}

} // namespace
