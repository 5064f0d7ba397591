/*
 * Shades each painted pixel as if its coverage were the height of a paint layer lit from a fixed
 * direction. applyRelief collects each pixel's four neighbour coverages, and lightPixel turns
 * their differences into a surface normal. A diffuse term then shifts the pixel's luma while its
 * chroma stays the same. A specular term, taken from the height of the reflected light, brightens
 * it further.
 */
#include "filter/ReliefLighting.h"

#include "filter/RgbToYCbCr.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Pentimor::Filter {

namespace {

// Unit vector towards the light: 40 degrees above the canvas, from the upper left.
constexpr float kLightX = -0.38302222f;
// The three components have squares summing to 1, so dot products with a unit normal are cosines.
constexpr float kLightY = -0.66341394f;
constexpr float kLightZ = 0.64278764f;

// Lights the colour of a painted pixel with neighbour coverages left, right,
// up and down.
void lightPixel(float *colour, float left, float right, float up, float down, float relief)
{
    // Central differences of coverage give the slope, scaled by relief / 250: with relief 250, a
    // coverage step of 1 from left to right gives a slope of 1.
    const float sx = ((left - right) * relief) / 250.0f;
    const float sy = ((up - down) * relief) / 250.0f;
    const float n = std::sqrt((sy * sy + sx * sx) + 1.0f);
    const float nx = sx / n;
    const float ny = sy / n;
    const float nz = 1.0f / n;
    const float diffuse = (nx * kLightX + ny * kLightY) + nz * kLightZ;
    // The height of the light reflected about the normal, 2 (n·L) n − L, which is kept only where
    // it points up from the canvas.
    const float reflectedZ = (diffuse + diffuse) * nz - kLightZ;

    float luma, cb, cr;
    rgbToYCbCr(luma, cb, cr, colour[0], colour[1], colour[2]);
    // On a flat pixel diffuse equals kLightZ, so this term leaves luma / 255 as it is; slopes that
    // face the light raise it.
    float lightness = (diffuse - kLightZ) * 0.5f + luma / 255.0f;
    // Even a flat pixel gets a highlight: reflectedZ = 0.643, whose eighth power 0.029 lifts luma
    // 128 (lightness 0.502) by 0.029 × 0.40 to about 0.514.
    if (reflectedZ > 0.0f) {
        const float r2 = reflectedZ * reflectedZ;
        const float r4 = r2 * r2;
        const float r8 = r4 * r4;
        lightness = lightness + r8 * std::min(1.0f - lightness, lightness * 0.8f);
    }
    const float y = lightness * 255.0f;
    colour[0] = std::clamp(cr * 1.402f + y, 0.0f, 255.0f);
    colour[1] = std::clamp(cr * -0.71414f + (cb * -0.34414f + y), 0.0f, 255.0f);
    colour[2] = std::clamp(cb * 1.772f + y, 0.0f, 255.0f);
}

} // namespace

void applyRelief(float *colour, const float *coverage, int width, int height, float relief,
                 int rowBegin, int rowEnd)
{
    if (!(relief > 0.0f))
        return;
    const std::size_t w = static_cast<std::size_t>(width);
    for (int y = rowBegin; y < rowEnd; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * w;
        for (int x = 0; x < width; ++x) {
            const std::size_t p = row + static_cast<std::size_t>(x);
            const float c = coverage[p];
            if (!(c > 0.0f))
                continue;
            // Past the frame's edge the pixel's own coverage stands in, which gives zero slope
            // across that edge.
            const float left = x > 0 ? coverage[p - 1] : c;
            const float right = x + 1 < width ? coverage[p + 1] : c;
            const float up = y > 0 ? coverage[p - w] : c;
            const float down = y + 1 < height ? coverage[p + w] : c;
            lightPixel(colour + 4 * p, left, right, up, down, relief);
        }
    }
}

} // namespace Pentimor::Filter
