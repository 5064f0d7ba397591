#pragma once

#include "filter/FloatPlane.h"

namespace Pentimor::Filter {

// The planes that live through the stroke stages of one FilterCore call.
// Colour planes (source, canvas) hold R, G, B, A per pixel; the others one
// value per pixel.
struct WorkingPlanes
{
    FloatPlane source;       // median-filtered (and deformed) colours 0..255
    FloatPlane output;       // frame alpha 0..1, one float per pixel (lit colours: in the canvas)
    FloatPlane canvas;       // the painting; starts as the source colours
    FloatPlane coverage;     // paint deposited per pixel, 0 = never painted
    FloatPlane lengthFactor; // (lengthFactor + m) / (m + 1)
    FloatPlane directionX;   // sin(theta)
    FloatPlane directionY;   // -cos(theta)
};

} // namespace Pentimor::Filter
