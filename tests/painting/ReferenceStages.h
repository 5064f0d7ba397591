#pragma once

#include <cstdint>

struct BristleArrays;
class FilterRandom;

namespace PaintingTest {

// Plain forms of the filter's optimised stages, to compare bytes with.
std::int64_t referencePaintBristles(FilterRandom &rng, int width, int height,
                                    const BristleArrays &bristles, int n, float f1, float f2,
                                    float len, float dx, float dy, float hL, float spread,
                                    float *coverage, float *canvas);

} // namespace PaintingTest
