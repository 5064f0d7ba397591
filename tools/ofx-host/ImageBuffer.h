#pragma once

#include "tools/host-support/FrameImage.h"

#include "hostapi/ofx/OfxCore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pentimor::OfxTestHost {

// How the host lays out the images it hands to a plug-in.
struct ImageLayout {
    int bytesPerChannel = 1;  // 1 (8-bit), 2 (16-bit) or 4 (float)
    int components = 4;       // 3 (RGB) or 4 (RGBA)
    int originX = 0;          // the bounds' lower-left corner
    int originY = 0;
    int rowPadding = 0;             // bytes after each row of pixels
    bool negativeRowBytes = false;  // the bottom row last in memory
};

// The memory of one host image: bounds, row bytes and the address of the
// pixel at the bounds' lower-left corner, rows bottom-up.
class ImageBuffer {
public:
    ImageBuffer(int width, int height, const ImageLayout& layout);

    // A picture (top-down A, R, G, B rows) as an image: 16-bit channels
    // v × 257, float channels v / 255; an RGB image drops the alpha.
    static ImageBuffer fromFrame(const HostSupport::FrameImage& frame, const ImageLayout& layout);

    // Every pixel set to one A, R, G, B colour.
    void fill(const std::uint8_t argb[4]);

    // The image back as a picture by the exact inverse maps (RGB gives alpha 255).
    HostSupport::FrameImage toFrame() const;

    const ImageLayout& layout() const { return layout_; }
    const OfxRectI& bounds() const { return bounds_; }
    int rowBytes() const { return rowBytes_; }
    void* data() { return data_; }
    std::string depthName() const;
    std::string componentsName() const;

private:
    char* pixel(int column, int row) const;  // row 0 is the bottom row
    void writePixel(int column, int row, const std::uint8_t argb[4]);
    void readPixel(int column, int row, std::uint8_t argb[4]) const;

    ImageLayout layout_;
    OfxRectI bounds_;
    int rowBytes_;
    std::vector<char> memory_;
    char* data_;
};

}  // namespace Pentimor::OfxTestHost
