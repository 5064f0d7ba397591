#pragma once

#include "plugins/ofx/HostImage.h"

#include <cstdint>
#include <vector>

// How the rows of a test image lie in memory.
enum class RowLayout {
    Packed,    // row bytes = one row of pixels
    Padded,    // one row of pixels plus 7 bytes (rows unaligned for 16-bit and float)
    Negative,  // packed, the bottom row last in memory (negative row bytes)
};

// A host image with its own memory, for tests: any depth, components, bounds
// and row layout, with channels read and written by pixel position.
class TestHostImage {
public:
    TestHostImage(int bytesPerChannel, int components, OfxRectI bounds, RowLayout layout);

    const Pentimor::OFX::HostImage& image() const { return image_; }

    // Channel c (0 R, 1 G, 2 B, 3 A) of pixel (x, y), as a double.
    double channel(int x, int y, int c) const;
    void setChannel(int x, int y, int c, double value);

    // Fills every channel with values of the depth's range from a fixed seed
    // (floats include values below 0 and above 1).
    void fillPattern(unsigned seed);
    // Sets every byte of the memory, padding included.
    void fillBytes(std::uint8_t value);

    const std::vector<char>& memory() const { return memory_; }

private:
    char* address(int x, int y, int c) const;

    std::vector<char> memory_;
    Pentimor::OFX::HostImage image_;
};
