#pragma once

#include <cstdint>

namespace Pentimor::Filter {

// Orientation angle per pixel, in -pi/2..pi/2, from the structure tensor of the
// gradients: where the gradient magnitude exceeds the threshold, from the
// pixel's own 3 x 3 neighbourhood; elsewhere filled in smoothly from those
// pixels. rect is (x0, y0, x1, y1); theta, gx and gy hold the rectangle's
// (x1 - x0) x (y1 - y0) pixels row by row. A frame with fewer than 20 strong
// pixels gets 20 planted ones at random places whose angle is -pi/4.
void orientationField(const std::int32_t rect[4], float *theta, const float *gx, const float *gy,
                      float threshold);

} // namespace Pentimor::Filter
