#pragma once

// Mixes every painted pixel of the rows [rowBegin, rowEnd) of the output plane
// (four floats per pixel) towards white by vivid / (vivid + coverage). Does
// nothing when vivid is not above 0.
void applyVivid(float *output, const float *coverage, int width, float vivid, int rowBegin,
                int rowEnd);
