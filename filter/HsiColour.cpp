/*
 * Converts between RGB and the cosine-sector HSI model. The hue is an acos angle from the red
 * axis, mirrored past pi when blue exceeds green. The inverse splits the hue into three sectors of
 * 2*pi/3.
 */
#include "filter/HsiColour.h"

#include <algorithm>
#include <cmath>

namespace Pentimor::Filter {

namespace {

constexpr double kTwoPi = 6.2831853071795862;
constexpr double kTwoPiThirds = 2.0943951023931953;
constexpr double kFourPiThirds = 4.1887902047863905;

// The channel a sector sets by the cosine formula: the product cosf(h) * S in
// float, the rest in double.
float sectorChannel(float shiftedHue, float saturation, float intensity)
{
    const double scaledCos = static_cast<double>(std::cos(shiftedHue) * saturation);
    return static_cast<float>(
        (scaledCos / std::cos(1.0471975511965976 - static_cast<double>(shiftedHue)) + 1.0)
        * static_cast<double>(intensity));
}

} // namespace

void rgbToHsi(float &hue, float &saturation, float &intensity, float r, float g, float b)
{
    intensity = ((r + b) + g) / 3.0f;
    const float smallest = std::min(std::min(r, g), b);
    // A zero smallest channel gives S = 1 without dividing, so black yields 1 rather than 0/0.
    saturation = smallest > 0.0f ? 1.0f - smallest / intensity : 1.0f;
    const float den = 2.0f * ((g - b) * (g - b) + ((r - b) * (r - b) + (r - g) * (r - g)));
    // den is zero only when r = g = b, where hue is undefined and -2 marks a grey.
    if (den == 0.0f) {
        hue = -2.0f;
        return;
    }
    // 2r - g - b grouped left to right: ((2r - g) - b).
    const float cosine = std::clamp(((2.0f * r - g) - b) / std::sqrt(den), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    hue = b <= g ? angle : static_cast<float>(kTwoPi - static_cast<double>(angle));
}

void hsiToRgb(float &r, float &g, float &b, float hue, float saturation, float intensity)
{
    const double h = static_cast<double>(hue);
    const float low = (1.0f - saturation) * intensity;
    const float threeI = 3.0f * intensity;
    if (h >= 0.0 && h <= kTwoPiThirds) {
        b = low;
        r = sectorChannel(hue, saturation, intensity);
        g = (threeI - r) - b;
    } else if (h > kTwoPiThirds && h <= kFourPiThirds) {
        r = low;
        g = sectorChannel(hue - 2.09439516f, saturation, intensity);
        b = (threeI - r) - g;
    } else if (h > kFourPiThirds && h <= kTwoPi) {
        g = low;
        b = sectorChannel(hue - 4.18879032f, saturation, intensity);
        r = (threeI - g) - b;
    } else {
        r = g = b = intensity;
    }
}

} // namespace Pentimor::Filter
