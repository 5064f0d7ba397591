/*
 * Builds an image in memory of its own and exposes it through a HostImage whose data pointer and
 * row bytes follow the chosen row layout. Every channel access goes through address, which applies
 * the bounds, row bytes and depth, so tests read and write pixels by position in any layout.
 * image_.data points into memory_, so that buffer must not be resized after construction.
 */
#include "TestHostImage.h"

#include <cstring>
#include <random>

TestHostImage::TestHostImage(int bytesPerChannel, int components, OfxRectI bounds, RowLayout layout)
{
    const std::int64_t width = bounds.x2 - bounds.x1;
    const std::int64_t height = bounds.y2 - bounds.y1;
    const std::int64_t rowSize = width * components * bytesPerChannel;
    // Padded rows add 7 bytes: for 3 RGBA pixels of 1 byte each, a 12-byte row starts 19 bytes
    // after the one before it.
    const std::int64_t stride = layout == RowLayout::Padded ? rowSize + 7 : rowSize;
    memory_.assign(std::size_t(stride * height), 0);
    image_.bytesPerChannel = bytesPerChannel;
    image_.components = components;
    image_.bounds = bounds;
    image_.rowBytes = layout == RowLayout::Negative ? -stride : stride;
    // For a negative layout the data pointer starts at the last row in memory, so row y1 lies last
    // and each later row lies one stride lower, down to the buffer's start.
    image_.data = layout == RowLayout::Negative ? memory_.data() + stride * (height - 1) : memory_.data();
}

char* TestHostImage::address(int x, int y, int c) const
{
    // Rows are counted from bounds.y1 and multiplied by the signed row bytes, so one formula
    // serves all three layouts.
    const std::int64_t offset = std::int64_t(y - image_.bounds.y1) * image_.rowBytes
        + std::int64_t(x - image_.bounds.x1) * image_.components * image_.bytesPerChannel
        + c * image_.bytesPerChannel;
    return static_cast<char*>(image_.data) + offset;
}

double TestHostImage::channel(int x, int y, int c) const
{
    const char* at = address(x, y, c);
    switch (image_.bytesPerChannel) {
    case 1:
        return static_cast<unsigned char>(*at);
    case 2: {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    // Any depth other than 1 or 2 bytes is read as a float.
    default: {
        float value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    }
}

void TestHostImage::setChannel(int x, int y, int c, double value)
{
    char* at = address(x, y, c);
    if (image_.bytesPerChannel == 1) {
        *at = static_cast<char>(static_cast<unsigned char>(value));
    } else if (image_.bytesPerChannel == 2) {
        const auto stored = static_cast<std::uint16_t>(value);
        std::memcpy(at, &stored, sizeof stored);
    } else {
        const auto stored = static_cast<float>(value);
        std::memcpy(at, &stored, sizeof stored);
    }
}

void TestHostImage::fillPattern(unsigned seed)
{
    // Values are drawn in row, pixel, channel order from a seeded generator, so a given seed
    // always yields the same image.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> bytes(0, 255);
    std::uniform_int_distribution<int> shorts(0, 65535);
    std::uniform_real_distribution<float> floats(-0.2f, 1.2f);
    for (int y = image_.bounds.y1; y < image_.bounds.y2; ++y) {
        for (int x = image_.bounds.x1; x < image_.bounds.x2; ++x) {
            for (int c = 0; c < image_.components; ++c) {
                if (image_.bytesPerChannel == 1)
                    setChannel(x, y, c, bytes(random));
                else if (image_.bytesPerChannel == 2)
                    setChannel(x, y, c, shorts(random));
                else
                    setChannel(x, y, c, floats(random));
            }
        }
    }
}

void TestHostImage::fillBytes(std::uint8_t value)
{
    std::memset(memory_.data(), value, memory_.size());
}
