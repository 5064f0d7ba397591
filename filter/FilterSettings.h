#pragma once

#include <cstdint>

namespace Pentimor::Filter {

// The settings record of the paint filter: 14 floats followed by 6 integers,
// filled by the parameter mapping and only read by the filter. Fields marked
// "scaled" are multiplied by the size scale factor before use (ScaledValues.h).
struct FilterSettings
{
    float medianRadius;       // median window radius in pixels, truncated
    float gradientThreshold;  // a pixel's own gradient decides above this magnitude
    float lengthFactor;       // numerator term of the per-pixel length factor
    float tolerance;          // colour tolerance on the luminance-weighted difference
    float finishingThreshold; // finishing strokes go where coverage is at or below it
    float relief;             // scaled; relief lighting strength, off at 0
    float vivid;              // whitening constant, off at 0
    float seed;               // stroke generator starts at (int)(seed + 10)
    float strokeThickness;    // scaled; full stroke width in pixels
    float strokeLength;       // scaled; stroke length each way from its start
    float minStrokeLength;    // scaled; shortest stroke the main loop paints
    float hairThickness;      // scaled; bristle radius, must be above 0
    float hairDensity;        // bristles per bristle radius of stroke thickness
    float spread;             // inertia of a bristle's paint against picked-up paint
    std::int32_t hueJitter;   // degrees
    std::int32_t saturationJitter;
    std::int32_t luminanceJitter; // used multiplied by 0.2
    std::int32_t deformAmount;    // 0 switches the deformation off
    std::int32_t deformDetail;    // at least 2
    std::int32_t deformSeed;
};

static_assert(sizeof(FilterSettings) == 14 * sizeof(float) + 6 * sizeof(std::int32_t),
              "FilterSettings is a fixed record of 14 floats and 6 int32");

} // namespace Pentimor::Filter

// Callers outside the filter name the settings record without the namespace.
using Pentimor::Filter::FilterSettings;
