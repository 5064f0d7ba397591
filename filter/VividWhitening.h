#pragma once

namespace Pentimor::Filter {

// Mixes every painted pixel of the rows [rowBegin, rowEnd) of colour (four
// floats per pixel, R, G, B first) towards white by vivid / (vivid + coverage). Does
// nothing when vivid is not above 0.
void applyVivid(float *colour, const float *coverage, int width, float vivid, int rowBegin,
                int rowEnd);

} // namespace Pentimor::Filter
