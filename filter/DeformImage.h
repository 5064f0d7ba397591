#pragma once

#include <cstdint>

namespace Pentimor::Filter {

// Moves the pixels of a four-channel float plane by a smooth random
// displacement field, in place. dims is the frame's (width, height), which
// sets the scale of the control grid; the plane holds the pixels of the
// rectangle topLeft..bottomRight (exclusive), row by row. detail is the number
// of grid intervals the frame spans plus one (at least 2); seed is the state of
// the deformation's generator, stored back after the grids are drawn; strength
// is the largest displacement of a grid node in pixels. A detail below 2 or a
// frame under 2 pixels in either direction leaves the plane and the seed as
// they are.
void deformImage(const std::int32_t dims[2], const std::int32_t topLeft[2],
                 const std::int32_t bottomRight[2], std::int32_t detail, std::int32_t &seed,
                 float *plane, float strength);

} // namespace Pentimor::Filter
