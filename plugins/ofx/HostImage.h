#pragma once

#include "hostapi/ofx/OfxCore.h"

#include <cstdint>

namespace Pentimor::OFX {

// One image as a host hands it out, reduced to what the pixel conversions
// need. Rows run bottom-up: `data` addresses the pixel at the bounds'
// lower-left corner (x1, y1), and row y + 1 begins `rowBytes` after row y
// (a negative `rowBytes` stores the rows top-down in memory). Channels are
// R, G, B (, A).
struct HostImage {
    int bytesPerChannel = 0;  // 1 (8-bit), 2 (16-bit) or 4 (float)
    int components = 0;       // 3 (RGB) or 4 (RGBA)
    OfxRectI bounds {};
    std::int64_t rowBytes = 0;
    void* data = nullptr;
};

// Bytes of one pixel; 0 for a depth or component count outside the lists.
std::int64_t pixelBytes(const HostImage& image);

// The image's pixels can be addressed: a known depth and component count,
// bounds that are not inverted and, when they hold pixels, a data address and
// rows at least one row of pixels apart.
bool isAddressable(const HostImage& image);

// Width and height of a rectangle in 64 bits; negative when inverted.
std::int64_t rectWidth(const OfxRectI& rect);
std::int64_t rectHeight(const OfxRectI& rect);

bool isInverted(const OfxRectI& rect);
bool isEmpty(const OfxRectI& rect);

// Every pixel of `inner` lies inside `outer` (an empty `inner` lies anywhere).
bool liesInside(const OfxRectI& inner, const OfxRectI& outer);

}  // namespace Pentimor::OFX
