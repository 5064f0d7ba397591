#pragma once

// Lights the canvas as a paint layer whose height is the coverage, from the
// upper left, into the output plane's R, G, B for the rows [rowBegin, rowEnd).
// Both planes hold four floats per pixel. Pixels never painted, and every pixel
// when relief is not above 0, get the canvas colour unchanged.
void applyRelief(const float *canvas, const float *coverage, float *output, int width, int height,
                 float relief, int rowBegin, int rowEnd);
