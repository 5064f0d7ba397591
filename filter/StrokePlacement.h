#pragma once

namespace Pentimor::Filter {

class StrokePainter;
struct StrokeContext;

// The main stroke loop: paints the picture stroke by stroke, each started at
// the best of up to 80 random candidates (unpainted first, else the least
// covered and most off-colour), until the canvas is covered or 250,001
// strokes have been found too short.
// Strokes are handed to the painter, which paints them in order.
void placeStrokes(StrokeContext &context, StrokePainter &painter);

} // namespace Pentimor::Filter
