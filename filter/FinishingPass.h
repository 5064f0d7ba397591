#pragma once

namespace Pentimor::Filter {

class StrokePainter;
struct StrokeContext;

// Closes the gaps the stroke loop left: one stroke of the base thickness and
// length, without acceptance test, at every pixel (in row order) whose coverage
// is at or below the finishing threshold when the scan reaches it.
// Strokes are handed to the painter, which paints them in order.
void finishStrokes(StrokeContext &context, StrokePainter &painter);

} // namespace Pentimor::Filter
