/*
 * Walks every pixel in row order, tracing and handing to the painter one base-size stroke wherever
 * coverage is still at or below the finishing threshold. The painter is asked to wait at each
 * pixel before its coverage is read, so strokes handed over earlier count toward the test.
 */
#include "filter/FinishingPass.h"

#include "filter/BristleCount.h"
#include "filter/FilterSettings.h"
#include "filter/StrokeContext.h"
#include "filter/StrokePainter.h"
#include "filter/TracedStroke.h"

#include <cstddef>

namespace Pentimor::Filter {

void finishStrokes(StrokeContext &context, StrokePainter &painter)
{
    const FilterSettings &settings = context.settings;
    const ScaledValues &scaled = context.scaled;
    // Computed once; every finishing stroke uses the same bristle count.
    const int bristleCount = bristleCountOf(settings.hairDensity, scaled.thickness, scaled.hair);
    // Index into the one-value-per-pixel coverage plane, kept equal to y * width + x by the inner
    // loop.
    std::size_t p = 0;
    for (int y = 0; y < context.height; ++y) {
        for (int x = 0; x < context.width; ++x, ++p) {
            // Must come before the coverage read below.
            painter.waitForPixel(x, y);
            if (context.coverage[p] > settings.finishingThreshold)
                continue;
            const TracedStroke stroke = traceStroke(context, x, y, bristleCount, scaled.thickness,
                                                    scaled.length, settings.tolerance);
            painter.paint(stroke);
            ++context.counts.finishingStrokes;
        }
    }
}

} // namespace Pentimor::Filter
