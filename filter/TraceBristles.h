#pragma once

namespace Pentimor::Filter {

struct BristleArrays;

// The fraction of the vector (dx, dy) that a bristle of the given colour,
// starting at (x, y), can walk over the source plane in steps of 2.5 pixels
// before it leaves the frame or meets a colour differing by more than tol.
float traceToEdge(int width, int height, const float colour[3], const float *source, float len,
                  float dx, float dy, float tol, float x, float y);

// Walks every active bristle forward (side +1) or backward (side -1) and
// averages the reaches per side into f1 (forward) and f2 (backward), which the
// caller sets to 0. Returns f2 + f1.
float traceBristles(float &f1, float &f2, int width, int height, int n,
                    const BristleArrays &bristles, float t, float len, float dx, float dy,
                    const float *source);

} // namespace Pentimor::Filter
