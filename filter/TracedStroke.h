#pragma once

namespace Pentimor::Filter {

struct StrokeContext;

// One stroke laid out and traced, ready to be painted.
struct TracedStroke
{
    int bristleCount;
    float forwardReach;  // f1, fraction of length
    float backwardReach; // f2
    float length;
    float dx;
    float dy;

    float reach() const { return backwardReach + forwardReach; }
};

// Lays out a stroke of bristleCount bristles and the given thickness at pixel
// (x, y) and traces it: draws the stroke's sign, prepares the bristles with the
// source colour at the pixel and traces them along sign * length in the pixel's
// direction with the given tolerance.
TracedStroke traceStroke(StrokeContext &context, int x, int y, int bristleCount, float thickness,
                         float length, float traceTolerance);

} // namespace Pentimor::Filter
