#pragma once

#include <cstddef>
#include <cstdint>

namespace Pentimor::Filter {

// How many pixels of a row searchMedianRows takes at once for a frame this
// wide with these window radii: 32 on a processor with AVX2 and rows of 32
// pixels or more, else 16 for rows of 16 or more; 0 (no search) for narrower
// rows or a window of more than 255 values.
int medianSearchLanes(int width, int radiusX, int radiusY);

// The medians of the rows rowBegin..rowEnd - 1 of one channel, written as
// floats to channel `channel` of the four-channel plane, lanes (16, or 32 where
// medianSearchLanes allows it) pixels at a time. padded holds the channel with
// its edges replicated outward by the radii, rows stride bytes apart; the
// window of pixel (x, y) has its top-left corner at padded row y, column x.
// The median of a window is the largest value v with fewer than half of the
// window's values (rounded up) below v; it is found bit by bit, from the
// highest, by counting the values below each candidate, so every lane count
// gives exactly the median a sort would.
void searchMedianRows(const std::uint8_t *padded, std::ptrdiff_t stride, int width, int rowBegin,
                      int rowEnd, int radiusX, int radiusY, float *plane, int channel, int lanes);

} // namespace Pentimor::Filter
