#pragma once

namespace Pentimor::Filter {

struct BristleArrays;
class FilterRandom;

// Lays out the n bristles of one stroke inside a flat elliptical footprint of
// thickness T around (x0, y0), across the stroke direction (S, C) = (sin, -cos):
// each bristle gets its start point and its side of the stroke's axis (0 when
// it falls outside the frame or on a different colour than colour0 by more than
// tol); a bristle inside the frame also gets the source colour under it and its
// paint colour after the stroke's hue, saturation and intensity jitter (those
// of a bristle outside keep what they held). Three draws are taken even when
// n < 1.
void prepareStroke(FilterRandom &rng, int width, int height, int n, const float colour0[3],
                   const float *source, float T, float x0, float y0, float S, float C, float tol,
                   float satJitter, float lumJitter, float hueJitter, BristleArrays &bristles);

} // namespace Pentimor::Filter
