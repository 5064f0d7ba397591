/*
 * Measures how far a stroke's bristles can run over the source before leaving the frame or meeting
 * a colour that no longer matches. Each active bristle steps along the stroke vector or its
 * reverse, and the reaches are averaged per side.
 */
#include "filter/TraceBristles.h"

#include "filter/BristleArrays.h"
#include "filter/SourceSampling.h"

#include <cstddef>

namespace Pentimor::Filter {

float traceToEdge(int width, int height, const float colour[3], const float *source, float len,
                  float dx, float dy, float tol, float x, float y)
{
    // Each step is 2.5 / len of the vector, which is 2.5 pixels when the vector is len long; len
    // 10 gives steps of 0.25.
    const float step = 2.5f / len;
    float f = 0.0f;
    while (f < 1.0f) {
        // The step comes before the test, so a bristle that fails at once still reports one step.
        // The result can pass 1 when the step does not divide 1 evenly.
        f = f + step;
        const float px = f * dx + x;
        const float py = f * dy + y;
        if (!insideSampleArea(px, py, width, height))
            return f;
        float sample[3];
        sampleSource(sample, source, width, px, py);
        if (colourDifference(sample, colour) > tol)
            return f;
    }
    return f;
}

float traceBristles(float &f1, float &f2, int width, int height, int n,
                    const BristleArrays &bristles, float t, float len, float dx, float dy,
                    const float *source)
{
    int forward = 0;
    int backward = 0;
    for (int i = 0; i < n; ++i) {
        const int side = bristles.side[i];
        if (side == 0)
            continue;
        const float *colour = &bristles.sampledColour[3 * static_cast<std::size_t>(i)];
        const float x = bristles.x[i];
        const float y = bristles.y[i];
        if (side == 1) {
            f1 += traceToEdge(width, height, colour, source, len, dx, dy, t, x, y);
            ++forward;
        } else {
            // Any nonzero side other than 1 walks the reversed vector.
            f2 += traceToEdge(width, height, colour, source, len, -dx, -dy, t, x, y);
            ++backward;
        }
    }
    // A side with no bristles keeps the value the caller set.
    if (forward > 0)
        f1 = f1 / static_cast<float>(forward);
    if (backward > 0)
        f2 = f2 / static_cast<float>(backward);
    return f2 + f1;
}

} // namespace Pentimor::Filter
