// The plain, one-pixel-at-a-time form of paintBristles, kept to check that the
// filter's vectorised form paints the same bytes.

#include "ReferenceStages.h"

#include "filter/BristleArrays.h"
#include "filter/FilterRandom.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace PaintingTest {

using namespace Pentimor::Filter;

namespace {

// Applied in double and then narrowed to float at each use below, for the cosine argument and for
// the strength's divisor.
constexpr double kPi = 3.141592653589793;

// The stroke's shared geometry: its vector, reaches and bend.
struct StrokePath
{
    // Centres run over t from -f2 up to f1, and dx, dy is the straight displacement per unit of t.
    float f1, f2, dx, dy;
    // Drawn once per stroke and shared by all its bristles; the sideways offset is bend * (1 -
    // t*t) * t * bendLength, which is zero at t = 0 and at t = ±1.
    float bendX, bendY; // u1 and u2
    float bendLength;   // D
};

// One bristle's disc, radius and paint strength.
struct Disc
{
    // radiusSquared is kept alongside the radius because both the inside test and the falloff
    // divide by it.
    float radius;
    float radiusSquared;
    float strength; // N
};

// Paints one disc position at (cx, cy) with the given taper; returns the
// number of pixels updated.
std::int64_t paintDisc(const Disc &disc, float cx, float cy, float taper, int width, int height,
                       float paint[3], float spread, float *coverage, float *canvas)
{
    // Casts truncate toward zero, and the box is clamped to row 0 and to the last row. For
    // example, cy - radius = -2.7 casts to -2 and becomes 0, so a disc partly off the frame paints
    // only its inside part.
    int ylo = static_cast<int>(cy - disc.radius);
    if (ylo <= 0)
        ylo = 0;
    const int yhi = std::min(static_cast<int>(disc.radius + cy), height - 1);
    // A disc wholly above or below the frame stops here; an empty x range needs no check because
    // the inner loop then simply runs zero times.
    if (ylo > yhi)
        return 0;
    int xlo = static_cast<int>(cx - disc.radius);
    if (xlo <= 0)
        xlo = 0;
    const int xhi = std::min(static_cast<int>(disc.radius + cx), width - 1);

    std::int64_t updates = 0;
    for (int py = ylo; py <= yhi; ++py) {
        const float ddy = static_cast<float>(py) - cy;
        const std::size_t row = static_cast<std::size_t>(py) * static_cast<std::size_t>(width);
        for (int px = xlo; px <= xhi; ++px) {
            const float ddx = static_cast<float>(px) - cx;
            const float d2 = ddx * ddx + ddy * ddy;
            // Negated so that a NaN distance is skipped too; pixels exactly on the rim are skipped
            // as well, which keeps edge above zero.
            if (!(disc.radiusSquared > d2))
                continue;
            // edge is 1 at the centre and falls to 0 at the rim. For example, d2 = r²/2 gives edge
            // 0.5 and fall 0.25 * taper.
            const float edge = 1.0f - d2 / disc.radiusSquared;
            const float fall = (edge * edge) * taper;
            const std::size_t p = row + static_cast<std::size_t>(px);
            const float c = coverage[p];
            const float h = c * 0.5f;
            // dep is the paint laid down and h * 0.5 (a quarter of the coverage) is what the
            // canvas holds. When their sum is under 0.008 the pixel is left alone and not counted.
            const float dep = fall * disc.strength;
            if (h * 0.5f + dep < 0.008f)
                continue;
            // The canvas weight pk is capped at 0.8, and the pickup q never exceeds pk.
            const float pk = std::min(0.8f, h * 0.5f);
            const float q = std::min(pk, (fall * 0.03f) * h);
            float *k = canvas + 4 * p;
            // The old canvas colour is read before the write, because the pickup below must mix
            // the pre-update colour into the brush.
            const float k0 = k[0], k1 = k[1], k2 = k[2];
            const float depPk = dep + pk;
            // Weighted mean of brush and canvas. With coverage 0, pk and q are 0, so the pixel
            // becomes exactly the paint colour (dep is at least 0.008 here) and the brush stays
            // unchanged.
            k[0] = (paint[0] * dep + k0 * pk) / depPk;
            k[1] = (paint[1] * dep + k1 * pk) / depPk;
            k[2] = (paint[2] * dep + k2 * pk) / depPk;
            const float spreadQ = spread + q;
            // The brush drifts toward the canvas it passes over, so later pixels see the changed
            // paint and the row-by-row, left-to-right visit order decides the bytes.
            paint[0] = (paint[0] * spread + k0 * q) / spreadQ;
            paint[1] = (paint[1] * spread + k1 * q) / spreadQ;
            paint[2] = (paint[2] * spread + k2 * q) / spreadQ;
            // Coverage grows by 2 * (dep - q).
            coverage[p] = ((dep - q) + (dep - q)) + c;
            ++updates;
        }
    }
    return updates;
}

// One copy of the bristle's colour is carried through every disc along the bent path, so pickup
// accumulates over the whole stroke.
std::int64_t paintBristle(const StrokePath &path, const Disc &disc, float step, float x0, float y0,
                          const float *paintColour, int width, int height, float spread,
                          float *coverage, float *canvas)
{
    float paint[3] = {paintColour[0], paintColour[1], paintColour[2]};
    const float fw = static_cast<float>(width);
    const float fh = static_cast<float>(height);
    std::int64_t updates = 0;
    // t grows by repeated float addition, so rounding accumulates and the last centre may fall
    // short of f1.
    for (float t = -path.f2; t <= path.f1; t = t + step) {
        const float k = (1.0f - t * t) * t;
        const float cx = (path.bendX * k) * path.bendLength + (path.dx * t + x0);
        const float cy = (k * path.bendY) * path.bendLength + (path.dy * t + y0);
        // Also rejects NaN centres.
        if (!(cx >= 0.0f && cx < fw && cy >= 0.0f && cy < fh))
            continue;
        // taper is the cube of the fraction travelled: 0 at t = -f2 and 1 at t = f1, with 0.125
        // halfway.
        const float a = (path.f2 + t) / (path.f1 + path.f2);
        const float taper = (a * a) * a;
        updates += paintDisc(disc, cx, cy, taper, width, height, paint, spread, coverage, canvas);
    }
    return updates;
}

} // namespace

// The two bend draws come before the n check, so even an empty stroke advances rng twice. Each
// bristle with a nonzero side then draws two more values, strength first and radius second.
std::int64_t referencePaintBristles(FilterRandom &rng, int width, int height,
                                    const BristleArrays &bristles, int n, float f1, float f2,
                                    float len, float dx, float dy, float hL, float spread,
                                    float *coverage, float *canvas)
{
    const std::uint32_t bendStateX = rng.step();
    const std::uint32_t bendStateY = rng.step();
    if (n <= 0)
        return 0;
    StrokePath path;
    path.f1 = f1;
    path.f2 = f2;
    path.dx = dx;
    path.dy = dy;
    path.bendX = FilterRandom::uniformOf(bendStateX);
    path.bendY = FilterRandom::uniformOf(bendStateY);
    // The bend scales with the stroke's total reach f1 + f2 and with len.
    path.bendLength = (0.15f * (f1 + f2)) * len;

    std::int64_t updates = 0;
    for (int i = 0; i < n; ++i) {
        // Side-0 bristles draw no random values and paint nothing.
        if (bristles.side[i] == 0)
            continue;
        const std::uint32_t strengthState = rng.step();
        const std::uint32_t radiusState = rng.step();
        const float ur = FilterRandom::uniformOf(radiusState);
        const int o = FilterRandom::draw15Of(strengthState);
        Disc disc;
        // The cosine lies in [-1, 1], so the radius stays between 0.75 * hL and 1.25 * hL.
        disc.radius = (std::cos(static_cast<float>(static_cast<double>(ur) * kPi)) * 0.25f + 1.0f)
            * hL;
        disc.radiusSquared = disc.radius * disc.radius;
        const float st = disc.radius * 0.75f;
        // (o / 32767 + 1) * 400 * st in float, the division in double.
        const float numerator = ((static_cast<float>(o) / 32767.0f + 1.0f) * 400.0f) * st;
        disc.strength = static_cast<float>(static_cast<double>(numerator)
                                           / (static_cast<double>(disc.radiusSquared) * kPi));
        // Successive centres are 0.75 radius apart, measured in units of len.
        const float step = st / len;
        updates += paintBristle(path, disc, step, bristles.x[i], bristles.y[i],
                                &bristles.paintColour[3 * static_cast<std::size_t>(i)], width,
                                height, spread, coverage, canvas);
    }
    return updates;
}

} // namespace PaintingTest
