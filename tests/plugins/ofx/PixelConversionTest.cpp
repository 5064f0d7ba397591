/*
 * Tests the conversion between a host image and a top-down buffer of 8-bit ARGB pixels covering a
 * window: hostImageToArgb reads the image into the buffer and argbToHostImage writes the buffer
 * back. The host image varies in depth (1, 2 or 4 bytes per channel), component count (RGB or
 * RGBA), origin and row layout. expectedByte and expectedChannel give the per-channel formulas,
 * and argbIndex places a pixel in the buffer. A parameterized suite covers every combination, and
 * the other tests fix exact values, round trips, reads outside the source and the inputs both
 * functions refuse.
 */
#include "TestHostImage.h"

#include "plugins/ofx/PixelConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using Pentimor::OFX::argbToHostImage;
using Pentimor::OFX::hostImageToArgb;

namespace {

// A plain reading of the conversion of one channel to 8 bits.
int expectedByte(int bytesPerChannel, double v)
{
    // Bytes pass through unchanged.
    if (bytesPerChannel == 1)
        return int(v);
    // Adding 32768, about half of 65535, before the division rounds to the nearest byte: 257 gives
    // (65535 + 32768) / 65535 = 1, and 32768 gives 8388608 / 65535, which is 128.
    if (bytesPerChannel == 2)
        return int((std::uint32_t(v) * 255u + 32768u) / 65535u);
    // Single-precision scaling plus 0.5, then truncation, rounds halves up (0.5 gives 127.5 + 0.5
    // = 128), and the result is held to 0 through 255.
    const double scaled = std::trunc(float(v) * 255.0f + 0.5f);
    return scaled <= 0 ? 0 : scaled >= 255 ? 255 : int(scaled);
}

// A plain reading of the conversion of an 8-bit value back to a channel.
double expectedChannel(int bytesPerChannel, int v)
{
    if (bytesPerChannel == 1)
        return v;
    // Since 65535 is 255 × 257 and 128 is less than 255, this is exactly v × 257: 128 gives 32896.
    if (bytesPerChannel == 2)
        return (v * 65535 + 128) / 255;
    // Computed in float and then widened, so exact comparison with a float-depth channel holds.
    return double(float(v) / 255.0f);
}

// Buffer rows run top-down: the window's top row y2 - 1 is row 0. In a 13 × 9 window at the
// origin, y = 0 is row 8, at byte (8 × 13 + x) × 4.
std::size_t argbIndex(const OfxRectI& window, int x, int y)
{
    const int height = window.y2 - window.y1;
    const int width = window.x2 - window.x1;
    return (std::size_t(height - 1 - (y - window.y1)) * width + (x - window.x1)) * 4;
}

// Four bytes per pixel with no row padding.
std::size_t argbSize(const OfxRectI& window)
{
    return std::size_t(window.x2 - window.x1) * (window.y2 - window.y1) * 4;
}

// Whole uses the image bounds; Inner trims 2 columns on the left, 4 on the right, 3 rows at the
// bottom and 1 at the top.
enum class Window { Whole, Inner };

using LayoutCase = std::tuple<int, int, bool, RowLayout, Window>;

// The parameters are depth, component count, whether the origin is offset, row layout and window
// choice.
class ConversionLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    int depth() const { return std::get<0>(GetParam()); }
    int components() const { return std::get<1>(GetParam()); }
    OfxRectI bounds() const
    {
        const bool offset = std::get<2>(GetParam());
        // A 13 × 9 image, either at the origin or at (100, 50) to exercise an offset origin; its
        // Inner window at (100, 50) is {102, 53, 109, 58}, which is 7 × 5.
        return offset ? OfxRectI {100, 50, 113, 59} : OfxRectI {0, 0, 13, 9};
    }
    RowLayout layout() const { return std::get<3>(GetParam()); }
    OfxRectI window() const
    {
        const OfxRectI b = bounds();
        return std::get<4>(GetParam()) == Window::Whole ? b : OfxRectI {b.x1 + 2, b.y1 + 3, b.x2 - 4, b.y2 - 1};
    }
};

TEST_P(ConversionLayout, HostImageToArgbReadsEveryWindowPixelOfTheImage)
{
    TestHostImage source(depth(), components(), bounds(), layout());
    source.fillPattern(7);
    const OfxRectI w = window();
    // Prefilled with 0x5A, so any byte the conversion skips fails the comparison.
    std::vector<std::uint8_t> rows(argbSize(w), 0x5A);

    ASSERT_TRUE(hostImageToArgb(source.image(), w, rows.data()));

    for (int y = w.y1; y < w.y2; ++y) {
        for (int x = w.x1; x < w.x2; ++x) {
            const std::uint8_t* argb = &rows[argbIndex(w, x, y)];
            SCOPED_TRACE(testing::Message() << "pixel (" << x << ", " << y << ")");
            // An RGB source reads as opaque; byte 0 of each ARGB pixel is alpha, then red, green
            // and blue.
            const int alpha = components() == 4 ? expectedByte(depth(), source.channel(x, y, 3)) : 255;
            EXPECT_EQ(argb[0], alpha);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(argb[1 + c], expectedByte(depth(), source.channel(x, y, c)));
        }
    }
}

TEST_P(ConversionLayout, ArgbToHostImageWritesTheWindowAndNothingElse)
{
    constexpr std::uint8_t kMarker = 0xAB;
    TestHostImage output(depth(), components(), bounds(), layout());
    // Both images start from the same marker bytes, so untouched gives the channel value that any
    // pixel outside the window must still read.
    output.fillBytes(kMarker);
    TestHostImage untouched(depth(), components(), bounds(), layout());
    untouched.fillBytes(kMarker);
    const OfxRectI w = window();
    std::vector<std::uint8_t> rows(argbSize(w));
    // A fixed seed keeps the random ARGB bytes the same on every run.
    std::mt19937 random(11);
    for (auto& byte : rows)
        byte = static_cast<std::uint8_t>(random());

    ASSERT_TRUE(argbToHostImage(rows.data(), output.image(), w));

    const OfxRectI b = bounds();
    for (int y = b.y1; y < b.y2; ++y) {
        for (int x = b.x1; x < b.x2; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel (" << x << ", " << y << ")");
            const bool inWindow = x >= w.x1 && x < w.x2 && y >= w.y1 && y < w.y2;
            for (int c = 0; c < components(); ++c) {
                // Outside the window the marker value stays; inside, channels 0 to 2 come from
                // ARGB bytes 1 to 3 and channel 3 from byte 0.
                const double expected = !inWindow ? untouched.channel(x, y, c)
                    : c < 3                       ? expectedChannel(depth(), rows[argbIndex(w, x, y) + 1 + c])
                                                  : expectedChannel(depth(), rows[argbIndex(w, x, y)]);
                EXPECT_EQ(output.channel(x, y, c), expected) << "channel " << c;
            }
        }
    }
    // Row padding is never written.
    if (layout() == RowLayout::Padded) {
        // Pixel bytes per row; the test takes a padded row to be this many bytes plus 7 of
        // padding.
        const std::size_t rowSize = std::size_t(b.x2 - b.x1) * components() * depth();
        for (std::size_t row = 0; row < std::size_t(b.y2 - b.y1); ++row) {
            for (std::size_t pad = 0; pad < 7; ++pad)
                EXPECT_EQ(std::uint8_t(output.memory()[row * (rowSize + 7) + rowSize + pad]), kMarker);
        }
    }
}

std::string layoutCaseName(const ::testing::TestParamInfo<LayoutCase>& info)
{
    // Indexed by bytes per channel, so entries 0 and 3 are never used; a name reads like
    // "ShortRGBAAt100x50PaddedInner".
    static const char* depthNames[] = {"", "Byte", "Short", "", "Float"};
    // Indexed by the enum's integer value, so the order must match Packed, Padded, Negative.
    static const char* layoutNames[] = {"Packed", "Padded", "Negative"};
    return std::string(depthNames[std::get<0>(info.param)]) + (std::get<1>(info.param) == 4 ? "RGBA" : "RGB")
        + (std::get<2>(info.param) ? "At100x50" : "At0x0") + layoutNames[int(std::get<3>(info.param))]
        + (std::get<4>(info.param) == Window::Whole ? "Whole" : "Inner");
}

// 3 depths × 2 component counts × 2 origins × 3 layouts × 2 windows make 72 cases.
INSTANTIATE_TEST_SUITE_P(AllLayouts, ConversionLayout,
                         ::testing::Combine(::testing::Values(1, 2, 4), ::testing::Values(3, 4), ::testing::Bool(),
                                            ::testing::Values(RowLayout::Packed, RowLayout::Padded,
                                                              RowLayout::Negative),
                                            ::testing::Values(Window::Whole, Window::Inner)),
                         layoutCaseName);

// One RGBA pixel at (0, 0) holding `value` in every channel, read to 8 bits.
int byteOf(int depth, double value)
{
    // All four channels hold the same value, so all four ARGB bytes must match; the red byte is
    // returned.
    TestHostImage image(depth, 4, {0, 0, 1, 1}, RowLayout::Packed);
    for (int c = 0; c < 4; ++c)
        image.setChannel(0, 0, c, value);
    std::uint8_t argb[4] = {};
    EXPECT_TRUE(hostImageToArgb(image.image(), {0, 0, 1, 1}, argb));
    EXPECT_TRUE(argb[0] == argb[1] && argb[1] == argb[2] && argb[2] == argb[3]);
    return argb[1];
}

// An 8-bit value written into a one-pixel RGBA image of this depth.
double channelOf(int depth, std::uint8_t v)
{
    TestHostImage image(depth, 4, {0, 0, 1, 1}, RowLayout::Packed);
    const std::uint8_t argb[4] = {v, v, v, v};
    EXPECT_TRUE(argbToHostImage(argb, image.image(), {0, 0, 1, 1}));
    // Returns the red channel; the other channels got the same byte.
    return image.channel(0, 0, 0);
}

TEST(ChannelConversion, ReadsTheStatedValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        int depth;
        double value;
        int expected;
    };
    // Float 0.5 rounds up to 128, out-of-range values and infinities are held to 0 or 255, and NaN
    // reads as 0; 16-bit 257 is the smallest value that reads as 1.
    const Case cases[] = {
        {4, 1.0, 255},  {4, 0.5, 128}, {4, -0.2, 0},       {4, 1.7, 255},     {4, 0.0, 0},     {4, nan, 0},
        {4, 1e30, 255}, {4, -1e30, 0}, {4, infinity, 255}, {4, -infinity, 0}, {2, 65535, 255}, {2, 32768, 128},
        {2, 0, 0},      {2, 257, 1},   {1, 0, 0},          {1, 200, 200},     {1, 255, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(byteOf(c.depth, c.value), c.expected) << "depth " << c.depth << ", value " << c.value;
}

TEST(ChannelConversion, WritesTheStatedValues)
{
    struct Case {
        int depth;
        std::uint8_t v;
        double expected;
    };
    // 16-bit 128 becomes 128 × 257 = 32896, and the float case is compared exactly against the
    // single-precision quotient.
    const Case cases[] = {
        {2, 255, 65535},
        {2, 128, 32896},
        {2, 0, 0},
        {2, 1, 257},
        {4, 255, 1.0},
        {4, 0, 0.0},
        {4, 128, double(128.0f / 255.0f)},
        {1, 77, 77},
    };
    for (const Case& c : cases)
        EXPECT_EQ(channelOf(c.depth, c.v), c.expected) << "depth " << c.depth << ", v " << int(c.v);
}

TEST(ChannelConversion, EverySixteenBitValueReadsAsTheFormulaSays)
{
    // 16384 RGBA pixels give 65536 channels, one for every 16-bit value: value v goes to pixel v /
    // 4, channel v % 4.
    TestHostImage image(2, 4, {0, 0, 16384, 1}, RowLayout::Packed);
    for (int v = 0; v < 65536; ++v)
        image.setChannel(v / 4, 0, v % 4, v);
    std::vector<std::uint8_t> argb(16384 * 4);
    ASSERT_TRUE(hostImageToArgb(image.image(), {0, 0, 16384, 1}, argb.data()));
    for (int v = 0; v < 65536; ++v) {
        // Channel 3 (alpha) lands in ARGB byte 0 and channels 0 to 2 in bytes 1 to 3: v = 7 is
        // pixel 1, channel 3, so byte 4.
        const int channel = v % 4 == 3 ? 0 : v % 4 + 1;
        ASSERT_EQ(argb[std::size_t(v / 4) * 4 + channel], (v * 255 + 32768) / 65535) << v;
    }
}

TEST(ChannelConversion, EveryByteSurvivesTheWayOutAndBack)
{
    // Widening a byte to each depth and reading it back must give the same byte, for all 256
    // values.
    for (int depth : {1, 2, 4}) {
        for (int v = 0; v < 256; ++v)
            EXPECT_EQ(byteOf(depth, channelOf(depth, std::uint8_t(v))), v) << "depth " << depth;
    }
}

TEST(ChannelConversion, RgbSourceGivesOpaqueAlphaAndRgbOutputDropsIt)
{
    TestHostImage source(1, 3, {0, 0, 1, 1}, RowLayout::Packed);
    source.setChannel(0, 0, 0, 10);
    source.setChannel(0, 0, 1, 20);
    source.setChannel(0, 0, 2, 30);
    std::uint8_t argb[4] = {};
    ASSERT_TRUE(hostImageToArgb(source.image(), {0, 0, 1, 1}, argb));
    EXPECT_EQ(std::vector<int>(argb, argb + 4), (std::vector<int> {255, 10, 20, 30}));

    TestHostImage output(1, 3, {0, 0, 2, 1}, RowLayout::Packed);
    output.fillBytes(0xEE);
    const std::uint8_t painted[4] = {7, 1, 2, 3};
    ASSERT_TRUE(argbToHostImage(painted, output.image(), {0, 0, 1, 1}));
    const std::vector<char>& memory = output.memory();
    // Alpha 7 has no channel in an RGB image; the second pixel keeps 0xEE, which reads through
    // char as -18 where char is signed.
    EXPECT_EQ(std::vector<int>(memory.begin(), memory.end()), (std::vector<int> {1, 2, 3, -18, -18, -18}));
}

TEST(WindowAndBounds, SourcePixelsOutsideTheImageReadAsTransparentBlack)
{
    // A 2 × 2 source at (10, 20) under a 4 × 3 window from (9, 19): the
    // window's bottom row and left column lie outside it, and so do its right
    // column and top row... except where the source covers them.
    TestHostImage source(1, 4, {10, 20, 12, 22}, RowLayout::Padded);
    // Every channel is 0x80, alpha included.
    source.fillBytes(0x80);
    const OfxRectI window {9, 19, 13, 22};
    std::vector<std::uint8_t> rows(argbSize(window), 0x11);
    ASSERT_TRUE(hostImageToArgb(source.image(), window, rows.data()));
    for (int y = window.y1; y < window.y2; ++y) {
        for (int x = window.x1; x < window.x2; ++x) {
            // Pixels the source does not cover get all four bytes 0, alpha included, replacing the
            // 0x11 fill.
            const bool covered = x >= 10 && x < 12 && y >= 20 && y < 22;
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(rows[argbIndex(window, x, y) + c], covered ? 0x80 : 0) << x << ", " << y;
        }
    }

    // A source with no pixel in the window at all.
    TestHostImage far(2, 3, {500, 500, 501, 501}, RowLayout::Packed);
    std::vector<std::uint8_t> empty(argbSize(window), 0x11);
    // With no overlap at all, the read still succeeds and the whole buffer becomes zero.
    ASSERT_TRUE(hostImageToArgb(far.image(), window, empty.data()));
    EXPECT_EQ(empty, std::vector<std::uint8_t>(argbSize(window), 0));
}

TEST(WindowAndBounds, UnusableImagesAndWindowsAreRefusedWithNothingWritten)
{
    struct Case {
        const char* what;
        Pentimor::OFX::HostImage image;
        OfxRectI window;
        bool readable;  // hostImageToArgb succeeds
        bool writable;  // argbToHostImage succeeds
    };
    TestHostImage good(4, 4, {0, 0, 4, 4}, RowLayout::Packed);
    // Copies good's image description and changes one field, so each case breaks a single
    // property.
    auto with = [&](auto change) {
        Pentimor::OFX::HostImage image = good.image();
        change(image);
        return image;
    };
    // A window reaching outside the bounds can be read, since such pixels read as transparent
    // black, but not written. Both functions refuse an inverted window or bounds, null data, rows
    // one byte shorter than 4 pixels × 4 components × 4 bytes = 64 in either row direction, depth
    // 3 and two components.
    const Case cases[] = {
        {"inner window", good.image(), {1, 1, 3, 3}, true, true},
        {"window beyond the output", good.image(), {1, 1, 5, 3}, true, false},
        {"window below the output", good.image(), {0, -1, 2, 2}, true, false},
        {"inverted window", good.image(), {3, 0, 1, 2}, false, false},
        {"null data", with([](auto& i) { i.data = nullptr; }), {0, 0, 1, 1}, false, false},
        {"rows shorter than a row", with([](auto& i) { i.rowBytes = 4 * 4 * 4 - 1; }), {0, 0, 1, 1}, false, false},
        {"negative rows shorter than a row",
         with([](auto& i) { i.rowBytes = -(4 * 4 * 4 - 1); }),
         {0, 0, 1, 1},
         false,
         false},
        {"depth 3", with([](auto& i) { i.bytesPerChannel = 3; }), {0, 0, 1, 1}, false, false},
        {"two components", with([](auto& i) { i.components = 2; }), {0, 0, 1, 1}, false, false},
        {"inverted bounds",
         with([](auto& i) {
             i.bounds = {4, 0, 0, 4};
         }),
         {0, 0, 1, 1},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 64 bytes is more than the largest window here needs: 4 × 2 pixels × 4 bytes = 32.
        std::vector<std::uint8_t> rows(64, 0x33);
        const std::vector<std::uint8_t> before = rows;
        EXPECT_EQ(hostImageToArgb(c.image, c.window, rows.data()), c.readable);
        if (!c.readable) {
            EXPECT_EQ(rows, before);
        }
        // A refused write must leave good's memory as it was before the call.
        const std::vector<char> memory = good.memory();
        EXPECT_EQ(argbToHostImage(rows.data(), c.image, c.window), c.writable);
        if (!c.writable) {
            EXPECT_EQ(good.memory(), memory);
        }
    }
}

TEST(WindowAndBounds, AnEmptyWindowConvertsNothing)
{
    TestHostImage image(1, 4, {0, 0, 2, 2}, RowLayout::Packed);
    image.fillBytes(9);
    std::uint8_t untouched = 0x42;
    // Zero width here and zero height in the write: both succeed and touch neither the byte nor
    // the image.
    EXPECT_TRUE(hostImageToArgb(image.image(), {1, 1, 1, 2}, &untouched));
    EXPECT_TRUE(argbToHostImage(&untouched, image.image(), {1, 1, 2, 1}));
    EXPECT_EQ(untouched, 0x42);
    EXPECT_EQ(image.memory(), std::vector<char>(16, 9));
}

}  // namespace
