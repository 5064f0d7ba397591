/*
 * Places one stroke's bristles by rejection sampling inside an elliptical footprint. Each bristle
 * that lands in the frame gets a side of the stroke axis, or 0 when its colour strays too far from
 * colour0. It also gets the source colour under it, and its paint colour after a colour jitter
 * shared by the whole stroke. The three jitter draws always come first. Each bristle then takes
 * four draws per try, so the random stream depends on n and on how many tries are rejected.
 */
#include "filter/PrepareStroke.h"

#include "filter/BristleArrays.h"
#include "filter/FilterRandom.h"
#include "filter/HsiColour.h"
#include "filter/SourceSampling.h"

#include <algorithm>

namespace Pentimor::Filter {

namespace {

constexpr double kTwoPi = 6.2831853071795862;
constexpr float kTwoPiFloat = 6.28318548f;

// The random shift shared by every bristle of one stroke.
struct StrokeJitter
{
    bool on;
    double hueShift;
    float saturationFactor;
    float intensityShift;
    float hueJitter;
    float satJitter;
    float lumJitter;
};

// Converts the sampled colour from 0..255 to 0..1 HSI, applies the stroke's shared shifts, and
// converts back, scaling by 255. Hue and saturation are left untouched when rgbToHsi returns a
// negative hue. Intensity is shifted in either case.
void jitterColour(float paint[3], const float sampled[3], const StrokeJitter &jitter)
{
    float hue, saturation, intensity;
    rgbToHsi(hue, saturation, intensity, sampled[0] / 255.0f, sampled[1] / 255.0f,
             sampled[2] / 255.0f);
    if (hue >= 0.0f) {
        if (jitter.hueJitter > 0.0f) {
            // hueShift is already in radians. The shift can push the hue past 2pi or below 0, and
            // the two checks pull it back by one turn.
            hue = static_cast<float>(static_cast<double>(hue) + jitter.hueShift);
            // Two separate corrections, the second seeing the result of the first.
            if (static_cast<double>(hue) > kTwoPi)
                hue = hue - kTwoPiFloat;
            if (hue < 0.0f)
                hue = hue + kTwoPiFloat;
        }
        if (jitter.satJitter > 0.0f) {
            // Moves saturation by factor * s * (1 - s), so s = 0 and s = 1 do not move. For
            // example, s = 0.5 with factor 0.1 gives 0.5 + 0.5 * 0.05 = 0.525.
            saturation = (1.0f - saturation) * (jitter.saturationFactor * saturation) + saturation;
            saturation = std::clamp(saturation, 0.0f, 1.0f);
        }
    }
    if (jitter.lumJitter > 0.0f)
        intensity = std::clamp(intensity + jitter.intensityShift, 0.0f, 1.0f);
    float r, g, b;
    hsiToRgb(r, g, b, hue, saturation, intensity);
    paint[0] = r * 255.0f;
    paint[1] = g * 255.0f;
    paint[2] = b * 255.0f;
}

} // namespace

void prepareStroke(FilterRandom &rng, int width, int height, int n, const float colour0[3],
                   const float *source, float T, float x0, float y0, float S, float C, float tol,
                   float satJitter, float lumJitter, float hueJitter, BristleArrays &bristles)
{
    const float u1 = rng.uniform();
    const float u2 = rng.uniform();
    const float u3 = rng.uniform();
    if (n < 1)
        return;

    StrokeJitter jitter;
    // The hue shift is u1 * hueJitter in degrees, converted to radians.
    jitter.hueShift = static_cast<double>(u1 * hueJitter) * 0.017453292519943295;
    jitter.saturationFactor = u2 * 0.02f * satJitter;
    jitter.intensityShift = u3 * 0.01f * lumJitter;
    jitter.hueJitter = hueJitter;
    jitter.satJitter = satJitter;
    jitter.lumJitter = lumJitter;
    // When every jitter is 0, the paint is an exact copy of the sampled colour and jitterColour is
    // skipped.
    jitter.on = hueJitter > 0.0f || satJitter > 0.0f || lumJitter > 0.0f;

    // Footprint: q = 6 along^2 + across^2 <= 1 in the stroke's frame.
    const float P = (S * S) * 6.0f + C * C;
    const float Q = (C * C) * 6.0f + S * S;
    const float R = (10.0f * S) * C;
    const float half = T * 0.5f;

    for (int i = 0; i < n; ++i) {
        // The side is cleared first, so a bristle that lands outside the sample area stays
        // disabled. Its x and y are still recorded.
        bristles.side[i] = 0;
        float a, b;
        // Retries until q <= 1, using four fresh draws each time. b and a are each the sum of two
        // draws. A NaN q also ends the loop, since !(q > 1) holds for it.
        for (;;) {
            const float e1 = rng.uniform();
            const float e2 = rng.uniform();
            const float e3 = rng.uniform();
            const float e4 = rng.uniform();
            b = e1 + e2;
            a = e3 + e4;
            const float q = (a * a) * Q + (((R * b) * a) + (b * b) * P);
            if (!(q > 1.0f))
                break;
        }
        // The footprint offsets are scaled by T / 2 around the stroke centre.
        const float x = b * half + x0;
        const float y = a * half + y0;
        bristles.x[i] = x;
        bristles.y[i] = y;
        if (!insideSampleArea(x, y, width, height))
            continue;

        // The sign of a * S - b * C picks the side. A tie gives -1.
        bristles.side[i] = b * C < a * S ? 1 : -1;
        float *sampled = &bristles.sampledColour[3 * static_cast<std::size_t>(i)];
        float *paint = &bristles.paintColour[3 * static_cast<std::size_t>(i)];
        sampleSource(sampled, source, width, x, y);
        // A bristle that is too far in colour is disabled, yet its sampled and paint colours are
        // still written below.
        if (colourDifference(sampled, colour0) > tol)
            bristles.side[i] = 0;
        if (jitter.on) {
            jitterColour(paint, sampled, jitter);
        } else {
            paint[0] = sampled[0];
            paint[1] = sampled[1];
            paint[2] = sampled[2];
        }
    }
}

} // namespace Pentimor::Filter
