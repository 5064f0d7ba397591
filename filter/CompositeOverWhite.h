#pragma once

#include <cstdint>

namespace Pentimor::Filter {

struct ChannelLayout;

// Flattens the pixels of the rows [rowBegin, rowEnd), colour (four floats per
// pixel, R, G, B first) with alpha (one float per pixel, 0..1), over opaque
// white into the red, green and blue bytes of dst (four bytes per pixel at the
// layout's channel positions). Alpha bytes are not written.
void compositeOverWhite(const float *colour, const float *alpha, std::uint8_t *dst,
                        const ChannelLayout &layout, int width, int rowBegin, int rowEnd);

} // namespace Pentimor::Filter
