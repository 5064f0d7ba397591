/*
 * Builds one stroke at a start pixel. It draws a random sign for the direction, lays out the
 * bristles with colours jittered around the pixel's source colour, and measures how far they reach
 * along the pixel's direction. The order of random draws, the sign first and then prepareStroke,
 * decides which numbers each stroke gets, so reordering these calls changes the picture.
 */
#include "filter/TracedStroke.h"

#include "filter/BristleArrays.h"
#include "filter/FilterRandom.h"
#include "filter/FilterSettings.h"
#include "filter/PrepareStroke.h"
#include "filter/StrokeContext.h"
#include "filter/TraceBristles.h"

#include <cstddef>

namespace Pentimor::Filter {

TracedStroke traceStroke(StrokeContext &context, int x, int y, int bristleCount, float thickness,
                         float length, float traceTolerance)
{
    const FilterSettings &settings = context.settings;
    const std::size_t p = static_cast<std::size_t>(y) * static_cast<std::size_t>(context.width)
        + static_cast<std::size_t>(x);
    // The context's bristle arrays hold this stroke until the painter takes them over in paint.
    context.bristles.resize(bristleCount);
    const float sign = context.rng.signBit() ? 1.0f : -1.0f;
    const float S = context.directionX[p];
    const float C = context.directionY[p];
    const float *colour0 = context.source + 4 * p;

    // Bristles are laid out with the base tolerance and a fifth of the luminance jitter, while
    // tracing below uses the caller's traceTolerance.
    prepareStroke(context.rng, context.width, context.height, bristleCount, colour0, context.source,
                  thickness, static_cast<float>(x), static_cast<float>(y), S, C, settings.tolerance,
                  static_cast<float>(settings.saturationJitter),
                  0.2f * static_cast<float>(settings.luminanceJitter),
                  static_cast<float>(settings.hueJitter), context.bristles);

    TracedStroke stroke;
    stroke.bristleCount = bristleCount;
    stroke.length = length;
    const float signedLength = sign * length;
    // (S, C) is sin and -cos of the pixel's angle, so the vector is length long. The sign flips
    // both parts together.
    stroke.dx = S * signedLength;
    stroke.dy = signedLength * C;
    // traceBristles adds to these, so they must start at 0.
    stroke.forwardReach = 0.0f;
    stroke.backwardReach = 0.0f;
    traceBristles(stroke.forwardReach, stroke.backwardReach, context.width, context.height,
                  bristleCount, context.bristles, traceTolerance, length, stroke.dx, stroke.dy,
                  context.source);
    return stroke;
}

} // namespace Pentimor::Filter
