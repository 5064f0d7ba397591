#pragma once

#include <cstdint>

struct ChannelLayout;

// Flattens the output plane (R, G, B, A floats per pixel, A in 0..1) of the
// rows [rowBegin, rowEnd) over opaque white into the red, green and blue bytes
// of dst (four bytes per pixel at the layout's channel positions). Alpha bytes
// are not written.
void compositeOverWhite(const float *output, std::uint8_t *dst, const ChannelLayout &layout,
                        int width, int rowBegin, int rowEnd);
