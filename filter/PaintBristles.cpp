#include "filter/PaintBristles.h"

#include "filter/BristleArrays.h"
#include "filter/FilterRandom.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Pentimor::Filter {

namespace {

constexpr double kPi = 3.141592653589793;

// The stroke's shared geometry: its vector, reaches and bend.
struct StrokePath
{
    float f1, f2, dx, dy;
    float bendX, bendY; // u1 and u2
    float bendLength;   // D
};

// One bristle's disc, radius and paint strength.
struct Disc
{
    float radius;
    float radiusSquared;
    float strength; // N
};

// Mixes the bristle's paint into one canvas pixel and lets the bristle pick
// up some of the canvas paint. All four lanes follow the same float steps as a
// channel-by-channel update; lane 3 (canvas A, paint 0) stays 0.
inline void depositPixel(float fall, float dep, float *coverageAt, float *canvasAt, __m128 &paint,
                         __m128 spread, std::int64_t &updates)
{
    const float c = *coverageAt;
    const float h = c * 0.5f;
    if (h * 0.5f + dep < 0.008f)
        return;
    const float pk = std::min(0.8f, h * 0.5f);
    const float q = std::min(pk, (fall * 0.03f) * h);
    const __m128 depV = _mm_set1_ps(dep);
    const __m128 pkV = _mm_set1_ps(pk);
    const __m128 qV = _mm_set1_ps(q);
    const __m128 canvasOld = _mm_loadu_ps(canvasAt);
    const __m128 canvasNew =
        _mm_div_ps(_mm_add_ps(_mm_mul_ps(paint, depV), _mm_mul_ps(canvasOld, pkV)),
                   _mm_add_ps(depV, pkV));
    paint = _mm_div_ps(_mm_add_ps(_mm_mul_ps(paint, spread), _mm_mul_ps(canvasOld, qV)),
                       _mm_add_ps(spread, qV));
    _mm_storeu_ps(canvasAt, canvasNew);
    *coverageAt = ((dep - q) + (dep - q)) + c;
    ++updates;
}

// What one disc position shares between its rows.
struct DiscLanes
{
    __m128 cx;
    __m128 radiusSquared;
    __m128 taper;
    __m128 strength;
};

// Tests four pixels of one row, at squared distances d2 from the centre,
// against the disc; stores the falloff and deposit of each lane and returns
// the bits of the lanes inside.
inline unsigned discRow(__m128 d2, const DiscLanes &disc, float *falls, float *deps)
{
    const unsigned inside =
        static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(d2, disc.radiusSquared)));
    const __m128 edge = _mm_sub_ps(_mm_set1_ps(1.0f), _mm_div_ps(d2, disc.radiusSquared));
    const __m128 fall = _mm_mul_ps(_mm_mul_ps(edge, edge), disc.taper);
    _mm_store_ps(falls, fall);
    _mm_store_ps(deps, _mm_mul_ps(fall, disc.strength));
    return inside;
}

// Runs the deposits of the pixels whose bits are set, in order: bit
// rowBits * r + k is column k of row r of a block whose first pixel is first.
template <unsigned RowBits>
inline void depositBlock(std::uint64_t bits, const float *falls, const float *deps,
                         std::size_t first, std::size_t rowStride, float *coverage, float *canvas,
                         __m128 &paint, __m128 spread, std::int64_t &updates)
{
    while (bits != 0) {
        const unsigned bit = static_cast<unsigned>(__builtin_ctzll(bits));
        bits &= bits - 1;
        const std::size_t p = first + (bit / RowBits) * rowStride + (bit % RowBits);
        depositPixel(falls[bit], deps[bit], coverage + p, canvas + 4 * p, paint, spread, updates);
    }
}

// The column offsets of the four lanes.
inline __m128 laneOffsets()
{
    return _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f);
}

// Paints a disc at most 4 * Groups columns wide (the usual hair) in blocks of
// Rows rows: the columns' distances from the centre are worked out once, the
// disc test and falloff of a whole block at once, and the deposits then run
// over the block's pixels inside the disc in row order.
template <int Groups, int Rows>
void paintNarrowDisc(const DiscLanes &lanes, int xlo, int xhi, int ylo, int yhi, float cy,
                     std::size_t stride, float *coverage, float *canvas, __m128 &paint,
                     __m128 spread, std::int64_t &updates)
{
    constexpr unsigned kRowBits = 4 * Groups;
    __m128 ddx2[Groups];
    for (int g = 0; g < Groups; ++g) {
        // Columns as floats (exact below 2^24).
        const __m128 px = _mm_add_ps(_mm_set1_ps(static_cast<float>(xlo + 4 * g)), laneOffsets());
        const __m128 ddx = _mm_sub_ps(px, lanes.cx);
        ddx2[g] = _mm_mul_ps(ddx, ddx);
    }
    const std::uint64_t columns = (std::uint64_t(1) << (xhi - xlo + 1)) - 1;
    alignas(16) float falls[Rows * kRowBits];
    alignas(16) float deps[Rows * kRowBits];
    for (int y0 = ylo; y0 <= yhi; y0 += Rows) {
        std::uint64_t bits = 0;
        for (unsigned r = 0; r < Rows; ++r) {
            const float ddy = static_cast<float>(y0 + static_cast<int>(r)) - cy;
            const __m128 ddy2 = _mm_set1_ps(ddy * ddy);
            std::uint64_t row = 0;
            for (unsigned g = 0; g < Groups; ++g) {
                const unsigned lane = kRowBits * r + 4 * g;
                row |= std::uint64_t(
                           discRow(_mm_add_ps(ddx2[g], ddy2), lanes, falls + lane, deps + lane))
                    << (4 * g);
            }
            bits |= (row & columns) << (kRowBits * r);
        }
        const int rows = std::min(Rows, yhi - y0 + 1);
        bits &= (std::uint64_t(1) << (kRowBits * static_cast<unsigned>(rows))) - 1;
        depositBlock<kRowBits>(bits, falls, deps,
                               static_cast<std::size_t>(y0) * stride
                                   + static_cast<std::size_t>(xlo),
                               stride, coverage, canvas, paint, spread, updates);
    }
}

// Paints one disc position at (cx, cy) with the given taper; returns the
// number of pixels updated. The disc test and falloff are computed four
// pixels of a row at a time; the deposits then run pixel by pixel in order,
// since each one changes the paint the next one uses.
// Inlined into the bristle's walk: called for every few pixels painted.
__attribute__((always_inline)) inline std::int64_t paintDisc(const Disc &disc, float cx, float cy,
                                                             float taper, int width, int height,
                                                             __m128 &paint, __m128 spread,
                                                             float *coverage, float *canvas)
{
    int ylo = static_cast<int>(cy - disc.radius);
    if (ylo <= 0)
        ylo = 0;
    const int yhi = std::min(static_cast<int>(disc.radius + cy), height - 1);
    if (ylo > yhi)
        return 0;
    int xlo = static_cast<int>(cx - disc.radius);
    if (xlo <= 0)
        xlo = 0;
    const int xhi = std::min(static_cast<int>(disc.radius + cx), width - 1);
    if (xlo > xhi)
        return 0;

    const DiscLanes lanes{_mm_set1_ps(cx), _mm_set1_ps(disc.radiusSquared), _mm_set1_ps(taper),
                          _mm_set1_ps(disc.strength)};
    const std::size_t stride = static_cast<std::size_t>(width);
    std::int64_t updates = 0;
    if (xhi - xlo < 4 && yhi - ylo < 2) {
        // The finest hair: at most two rows.
        paintNarrowDisc<1, 2>(lanes, xlo, xhi, ylo, yhi, cy, stride, coverage, canvas, paint,
                              spread, updates);
        return updates;
    }
    if (xhi - xlo < 4) {
        paintNarrowDisc<1, 4>(lanes, xlo, xhi, ylo, yhi, cy, stride, coverage, canvas, paint,
                              spread, updates);
        return updates;
    }
    if (xhi - xlo < 8) {
        paintNarrowDisc<2, 4>(lanes, xlo, xhi, ylo, yhi, cy, stride, coverage, canvas, paint,
                              spread, updates);
        return updates;
    }
    alignas(16) float falls[4];
    alignas(16) float deps[4];
    for (int py = ylo; py <= yhi; ++py) {
        const float ddy = static_cast<float>(py) - cy;
        const __m128 ddy2 = _mm_set1_ps(ddy * ddy);
        const std::size_t row = static_cast<std::size_t>(py) * stride;
        for (int x0 = xlo; x0 <= xhi; x0 += 4) {
            const __m128 px = _mm_add_ps(_mm_set1_ps(static_cast<float>(x0)), laneOffsets());
            const __m128 ddx = _mm_sub_ps(px, lanes.cx);
            const __m128 d2 = _mm_add_ps(_mm_mul_ps(ddx, ddx), ddy2);
            const std::uint64_t bits = discRow(d2, lanes, falls, deps)
                & ((1u << std::min(4, xhi - x0 + 1)) - 1);
            depositBlock<4>(bits, falls, deps, row + static_cast<std::size_t>(x0), stride, coverage,
                            canvas, paint, spread, updates);
        }
    }
    return updates;
}

// Most centres one bristle walks through. Slider settings reach about 36,000
// (the longest strokes of the thinnest hair); the cap bounds the work of one
// bristle for settings beyond any slider, also where the step is too small to
// move the position along.
constexpr int kMaxBristleSteps = 131072;

std::int64_t paintBristle(const StrokePath &path, const Disc &disc, float step, float x0, float y0,
                          const float *paintColour, int width, int height, float spread,
                          float *coverage, float *canvas)
{
    __m128 paint = _mm_setr_ps(paintColour[0], paintColour[1], paintColour[2], 0.0f);
    const __m128 spreadV = _mm_set1_ps(spread);
    const float fw = static_cast<float>(width);
    const float fh = static_cast<float>(height);
    std::int64_t updates = 0;
    int steps = 0;
    for (float t = -path.f2; t <= path.f1 && steps < kMaxBristleSteps; t = t + step, ++steps) {
        const float k = (1.0f - t * t) * t;
        const float cx = (path.bendX * k) * path.bendLength + (path.dx * t + x0);
        const float cy = (k * path.bendY) * path.bendLength + (path.dy * t + y0);
        // Also rejects NaN centres.
        if (!(cx >= 0.0f && cx < fw && cy >= 0.0f && cy < fh))
            continue;
        const float a = (path.f2 + t) / (path.f1 + path.f2);
        const float taper = (a * a) * a;
        updates += paintDisc(disc, cx, cy, taper, width, height, paint, spreadV, coverage, canvas);
    }
    return updates;
}

} // namespace

StrokeBend drawStrokeBend(FilterRandom &rng)
{
    const std::uint32_t bendStateX = rng.step();
    const std::uint32_t bendStateY = rng.step();
    return {FilterRandom::uniformOf(bendStateX), FilterRandom::uniformOf(bendStateY)};
}

std::int64_t paintBristles(FilterRandom &rng, int width, int height, const BristleArrays &bristles,
                           int n, float f1, float f2, float len, float dx, float dy, float hL,
                           float spread, float *coverage, float *canvas)
{
    const StrokeBend bend = drawStrokeBend(rng);
    if (n <= 0)
        return 0;
    StrokePath path;
    path.f1 = f1;
    path.f2 = f2;
    path.dx = dx;
    path.dy = dy;
    path.bendX = bend.x;
    path.bendY = bend.y;
    path.bendLength = (0.15f * (f1 + f2)) * len;

    std::int64_t updates = 0;
    for (int i = 0; i < n; ++i) {
        if (bristles.side[i] == 0)
            continue;
        const std::uint32_t strengthState = rng.step();
        const std::uint32_t radiusState = rng.step();
        const float ur = FilterRandom::uniformOf(radiusState);
        const int o = FilterRandom::draw15Of(strengthState);
        Disc disc;
        disc.radius = (std::cos(static_cast<float>(static_cast<double>(ur) * kPi)) * 0.25f + 1.0f)
            * hL;
        disc.radiusSquared = disc.radius * disc.radius;
        const float st = disc.radius * 0.75f;
        // (o / 32767 + 1) * 400 * st in float, the division in double.
        const float numerator = ((static_cast<float>(o) / 32767.0f + 1.0f) * 400.0f) * st;
        disc.strength = static_cast<float>(static_cast<double>(numerator)
                                           / (static_cast<double>(disc.radiusSquared) * kPi));
        const float step = st / len;
        updates += paintBristle(path, disc, step, bristles.x[i], bristles.y[i],
                                &bristles.paintColour[3 * static_cast<std::size_t>(i)], width,
                                height, spread, coverage, canvas);
    }
    return updates;
}

} // namespace Pentimor::Filter
