#pragma once

namespace Pentimor::Filter {

// Lights the painting as a paint layer whose height is the coverage, from the
// upper left, for the rows [rowBegin, rowEnd): every painted pixel of colour
// (four floats per pixel, R, G, B first) gets its lit colour in place. Pixels
// never painted, and every pixel when relief is not above 0, keep their
// colour. Only the pixel's own colour is read, so rows may run at once.
void applyRelief(float *colour, const float *coverage, int width, int height, float relief,
                 int rowBegin, int rowEnd);

} // namespace Pentimor::Filter
