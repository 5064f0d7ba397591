#pragma once

#include <cstdint>

namespace Pentimor::Filter {

struct BristleArrays;
class FilterRandom;

// The random factors (u1, u2), each -1..1, by which a stroke's shared curve
// bends it along the x and y axes: the first two draws of paintBristles.
struct StrokeBend
{
    float x;
    float y;
};
StrokeBend drawStrokeBend(FilterRandom &rng);

// Drags every active bristle of a prepared, traced stroke as a soft disc from
// the backward reach -f2 to the forward reach f1 (fractions of len along the
// stroke vector (dx, dy)), bent by a random curve shared by the stroke. Each
// disc deposits the bristle's paint into the canvas (four floats per pixel)
// and the coverage, and the bristle picks up some of the wet paint it passes.
// Takes two draws, plus two per active bristle. Returns the number of pixel
// updates made.
std::int64_t paintBristles(FilterRandom &rng, int width, int height, const BristleArrays &bristles,
                           int n, float f1, float f2, float len, float dx, float dy, float hL,
                           float spread, float *coverage, float *canvas);

} // namespace Pentimor::Filter
