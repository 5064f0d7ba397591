#pragma once

#include "filter/ScaledValues.h"

#include <cstdint>

namespace Pentimor::Filter {

struct BristleArrays;
struct FilterSettings;
class FilterRandom;

// Work counters of the stroke stages, for measuring the filter.
struct StrokeCounts
{
    std::int64_t strokes = 0;          // accepted strokes of the main loop
    std::int64_t rejectedStrokes = 0;  // strokes the main loop found too short
    std::int64_t finishingStrokes = 0; // strokes of the finishing pass
    std::int64_t bristles = 0;         // active bristles painted
    std::int64_t paintUpdates = 0;     // pixel updates made by the bristles
};

// What the stroke loop and the finishing pass read and paint: the planes of
// one frame (four floats per pixel for source and canvas, one for the others),
// the settings with their scaled values, the shared stroke generator and the
// bristle arrays.
struct StrokeContext
{
    int width;
    int height;
    const float *source;
    float *canvas;
    float *coverage;
    const float *lengthFactor;
    const float *directionX; // sin(theta)
    const float *directionY; // -cos(theta)
    const FilterSettings &settings;
    ScaledValues scaled;
    FilterRandom &rng;
    BristleArrays &bristles;
    StrokeCounts &counts;
};

} // namespace Pentimor::Filter
