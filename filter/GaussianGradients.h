#pragma once

namespace Pentimor::Filter {

// Derivative-of-Gaussian gradients of a luminance plane (one float per pixel,
// row-major): gx is the horizontal derivative of the horizontally smoothed
// luminance, gy the vertical derivative of the vertically smoothed one, both
// positive where the luminance rises to the right or downward. The magnitude
// sqrt(gy^2 + gx^2) is written when its pointer is not null. Coordinates
// outside the frame are clamped to the nearest edge.
void gaussianGradients(int width, int height, const float *luminance, float *gx, float *gy,
                       float *magnitude, float sigma);

} // namespace Pentimor::Filter
