#pragma once

#include <cstdint>

namespace Pentimor::Filter {
struct BristleArrays;
class FilterRandom;
} // namespace Pentimor::Filter

namespace PaintingTest {

// Plain forms of the filter's optimised stages, to compare bytes with.
std::int64_t referencePaintBristles(Pentimor::Filter::FilterRandom &rng, int width, int height,
                                    const Pentimor::Filter::BristleArrays &bristles, int n,
                                    float f1, float f2, float len, float dx, float dy, float hL,
                                    float spread, float *coverage, float *canvas);

} // namespace PaintingTest
