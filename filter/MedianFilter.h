#pragma once

#include <cstdint>

namespace Pentimor::Filter {

struct ChannelLayout;

// Replaces the red, green and blue channels of the frame by their medians over
// a (2 radiusX + 1) x (2 radiusY + 1) window, the frame's edges replicated
// outward, and writes them as floats 0..255 to channels 0, 1, 2 of the
// four-channel plane (channel 3 is left alone). The frame is read through the
// layout: channel bytes at the map's positions, one pixel every count bytes.
// Radii must be 0 or more; 0 copies the channels.
void medianFilter(int width, int height, int radiusX, int radiusY, const ChannelLayout &layout,
                  const std::uint8_t *src, float *plane);

} // namespace Pentimor::Filter
