#pragma once

namespace Pentimor::Filter {

// Conversion between RGB and the HSI colour model used by the stroke jitter.
// Hue H is in radians (0 to 2*pi, or -2 for a grey), saturation S and
// intensity I in 0..1; r, g, b in 0..1.
void rgbToHsi(float &hue, float &saturation, float &intensity, float r, float g, float b);

// Writes r, g, b (0..1, not clamped) for a hue, saturation and intensity. A hue
// below 0 or above 2*pi gives the grey r = g = b = intensity.
void hsiToRgb(float &r, float &g, float &b, float hue, float saturation, float intensity);

} // namespace Pentimor::Filter
