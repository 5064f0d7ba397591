/*
 * Bounds the pixels one stroke may paint with an oriented box, plus a bitset of the 32-pixel tiles
 * that come near that box. markStrokeFootprint builds the box from the spread of the active
 * bristles, the stroke's travel, the range of its bend and a margin, after reset has cleared the
 * marks. setBox ORs tile bits in and keeps the range of marked tile rows. contains and overlaps
 * answer from the tile bits first and only then run the exact box tests. A box with any value that
 * is not finite marks every tile and skips the exact tests.
 */
#include "filter/StrokeFootprint.h"

#include "filter/BristleArrays.h"
#include "filter/PaintBristles.h"
#include "filter/StrokeContext.h"
#include "filter/TracedStroke.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Pentimor::Filter {

namespace {

constexpr int kTileShift = StrokeFootprint::kTileShift;
constexpr double kTileSize = static_cast<double>(1 << kTileShift);
// Distance from a tile's centre to its corners: kTileSize / sqrt(2).
constexpr double kTileHalfDiagonal = 22.627417;
// Each point of a 32-pixel tile lies within 16√2 ≈ 22.63 of the tile's centre.
static_assert(kTileSize == 32.0, "kTileHalfDiagonal is worked out for 32-pixel tiles");

// Positions beyond the frame clamp to the edge tiles, so a box reaching past the frame still marks
// its border tiles.
int tileIndex(double coordinate, int tiles)
{
    const double tile = std::floor(coordinate / kTileSize);
    return static_cast<int>(std::clamp(tile, 0.0, static_cast<double>(tiles - 1)));
}

struct Range
{
    double low, high;

    bool holds(double value) const { return value >= low && value <= high; }
};

// The range of a box's points projected on the unit vector (wx, wy).
Range projection(const OrientedBox &box, double wx, double wy)
{
    // The box's extent on (wx, wy) is the projected origin plus the extreme along and across
    // offsets. With origin (10, 5), axis (1, 0) and along −2..3, projection on x gives 8..13.
    const double centre = box.originX * wx + box.originY * wy;
    const double along = box.axisX * wx + box.axisY * wy;
    const double across = -box.axisY * wx + box.axisX * wy;
    const double a1 = box.alongLow * along, a2 = box.alongHigh * along;
    const double c1 = box.acrossLow * across, c2 = box.acrossHigh * across;
    return {centre + std::min(a1, a2) + std::min(c1, c2),
            centre + std::max(a1, a2) + std::max(c1, c2)};
}

// The point's coordinates along and across the box's axis.
void boxCoordinates(const OrientedBox &box, double x, double y, double &along, double &across)
{
    const double dx = x - box.originX, dy = y - box.originY;
    along = dx * box.axisX + dy * box.axisY;
    across = -dx * box.axisY + dy * box.axisX;
}

// The range of k(t) = (1 - t^2) t, the bend factor of a disc centre, for t in
// low..high.
Range bendFactors(double low, double high)
{
    // k' = 1 − 3t² is zero at ±1/√3, so the extremes lie at the ends or at a turning point inside
    // the range. For −1..1 that gives about −0.385..0.385.
    const auto k = [](double t) { return (1.0 - t * t) * t; };
    Range range{std::min(k(low), k(high)), std::max(k(low), k(high))};
    constexpr double kTurningPoint = 0.57735026918962576; // 1 / sqrt(3)
    for (const double t : {-kTurningPoint, kTurningPoint}) {
        if (t > low && t < high) {
            range.low = std::min(range.low, k(t));
            range.high = std::max(range.high, k(t));
        }
    }
    return range;
}

// value times every factor of the range.
Range scaled(Range range, double value)
{
    // A negative value reverses the order, which is why min and max are taken again.
    const double a = range.low * value, b = range.high * value;
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

void StrokeFootprint::reset(int width, int height)
{
    // Round up, so that a partial tile at the right or bottom edge counts. For 1920 × 1080: 60 ×
    // 34 tiles, one word per row.
    m_tilesX = (width + (1 << kTileShift) - 1) >> kTileShift;
    m_tilesY = (height + (1 << kTileShift) - 1) >> kTileShift;
    m_wordsPerRow = (m_tilesX + 63) / 64;
    const std::size_t words = static_cast<std::size_t>(m_tilesY)
        * static_cast<std::size_t>(m_wordsPerRow);
    if (m_words.size() != words) {
        m_words.assign(words, 0);
    } else if (m_firstRow <= m_lastRow) {
        std::fill(m_words.begin() + static_cast<std::ptrdiff_t>(m_firstRow) * m_wordsPerRow,
                  m_words.begin() + static_cast<std::ptrdiff_t>(m_lastRow + 1) * m_wordsPerRow, 0);
    }
    m_firstRow = 0;
    m_lastRow = -1;
}

std::uint64_t &StrokeFootprint::word(int tileX, int tileY)
{
    // Word tileX / 64 of the row holds the tile at bit tileX mod 64.
    return m_words[static_cast<std::size_t>(tileY) * static_cast<std::size_t>(m_wordsPerRow)
                   + static_cast<std::size_t>(tileX >> 6)];
}

void StrokeFootprint::setBox(const OrientedBox &box)
{
    m_everywhere = false;
    for (const double value : {box.originX, box.originY, box.axisX, box.axisY, box.alongLow,
                               box.alongHigh, box.acrossLow, box.acrossHigh})
        m_everywhere = m_everywhere || !std::isfinite(value);
    if (m_everywhere) {
        markAll();
        return;
    }
    m_box = box;
    // Only tiles inside the box's screen-aligned bounding range are tested.
    const Range xs = projection(box, 1.0, 0.0);
    const Range ys = projection(box, 0.0, 1.0);
    const int tx0 = tileIndex(xs.low, m_tilesX);
    const int tx1 = tileIndex(xs.high, m_tilesX);
    const int ty0 = tileIndex(ys.low, m_tilesY);
    const int ty1 = tileIndex(ys.high, m_tilesY);
    // A tile comes near the box when its centre lies within the box grown by
    // the tile's half diagonal.
    const Range along{box.alongLow - kTileHalfDiagonal, box.alongHigh + kTileHalfDiagonal};
    // The grown box contains every point within the half diagonal of the box. A tile that meets
    // the box therefore always has its centre inside, though some tiles that miss it are marked as
    // well.
    const Range across{box.acrossLow - kTileHalfDiagonal, box.acrossHigh + kTileHalfDiagonal};
    for (int ty = ty0; ty <= ty1; ++ty) {
        bool marked = false;
        const double cy = (ty + 0.5) * kTileSize;
        for (int tx = tx0; tx <= tx1; ++tx) {
            double a = 0, c = 0;
            boxCoordinates(box, (tx + 0.5) * kTileSize, cy, a, c);
            if (along.holds(a) && across.holds(c)) {
                word(tx, ty) |= std::uint64_t(1) << (tx & 63);
                marked = true;
            }
        }
        if (marked) {
            // The first marked row starts the range when it is empty, and otherwise lowers it.
            m_firstRow = m_firstRow <= m_lastRow ? std::min(m_firstRow, ty) : ty;
            m_lastRow = std::max(m_lastRow, ty);
        }
    }
}

void StrokeFootprint::markAll()
{
    for (int ty = 0; ty < m_tilesY; ++ty)
        for (int tx = 0; tx < m_tilesX; ++tx)
            word(tx, ty) |= std::uint64_t(1) << (tx & 63);
    m_firstRow = 0;
    m_lastRow = m_tilesY - 1;
}

bool StrokeFootprint::contains(int x, int y) const
{
    // Rows outside the marked range and unmarked tiles answer at once. Only a pixel in a marked
    // tile needs the exact box test.
    const int ty = y >> kTileShift;
    if (ty < m_firstRow || ty > m_lastRow)
        return false;
    const int tx = x >> kTileShift;
    const std::uint64_t bits =
        m_words[static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_wordsPerRow)
                + static_cast<std::size_t>(tx >> 6)];
    if (!((bits >> (tx & 63)) & 1u))
        return false;
    if (m_everywhere)
        return true;
    double along = 0, across = 0;
    boxCoordinates(m_box, x, y, along, across);
    return Range{m_box.alongLow, m_box.alongHigh}.holds(along)
        && Range{m_box.acrossLow, m_box.acrossHigh}.holds(across);
}

bool StrokeFootprint::overlaps(const StrokeFootprint &other) const
{
    // Both footprints must have been reset for the same frame size, since their words are indexed
    // with this one's row width.
    const int first = std::max(m_firstRow, other.m_firstRow);
    const int last = std::min(m_lastRow, other.m_lastRow);
    for (int ty = first; ty <= last; ++ty) {
        const std::size_t row = static_cast<std::size_t>(ty)
            * static_cast<std::size_t>(m_wordsPerRow);
        // The first tile the two share settles the answer. It is a hit when either covers the
        // whole frame, and otherwise it depends on the exact separating-axis test of the two
        // boxes.
        for (int w = 0; w < m_wordsPerRow; ++w)
            if (m_words[row + static_cast<std::size_t>(w)]
                & other.m_words[row + static_cast<std::size_t>(w)])
                return m_everywhere || other.m_everywhere || !separatedFrom(other);
    }
    return false;
}

bool StrokeFootprint::separatedFrom(const StrokeFootprint &other) const
{
    // Two rectangles meet unless the projections on one of their four side
    // directions are apart.
    for (const OrientedBox *box : {&m_box, &other.m_box}) {
        // For two rectangles, the side directions of both boxes are the only candidate separating
        // axes, four in all.
        for (const auto &[wx, wy] :
             {std::pair{box->axisX, box->axisY}, std::pair{-box->axisY, box->axisX}}) {
            const Range mine = projection(m_box, wx, wy);
            const Range theirs = projection(other.m_box, wx, wy);
            if (mine.high < theirs.low || theirs.high < mine.low)
                return true;
        }
    }
    return false;
}

void markStrokeFootprint(const StrokeContext &context, const TracedStroke &stroke,
                         const StrokeBend &bend, StrokeFootprint &area)
{
    const BristleArrays &bristles = context.bristles;
    area.reset(context.width, context.height);
    // A disc centre of bristle i lies at its start b_i + t (dx, dy) +
    // k(t) D (u1, u2) for t from -f2 to f1. Along and across the stroke's
    // axis each of the three terms has its own range; the centres lie in
    // the box of their sums.
    OrientedBox box;
    const double length = std::hypot(static_cast<double>(stroke.dx),
                                     static_cast<double>(stroke.dy));
    // A stroke of zero length keeps the default axis (1, 0).
    if (length > 0.0) {
        box.axisX = stroke.dx / length;
        box.axisY = stroke.dy / length;
    }
    double sumX = 0.0, sumY = 0.0;
    int active = 0;
    for (int i = 0; i < stroke.bristleCount; ++i) {
        if (bristles.side[i] == 0)
            continue;
        sumX += bristles.x[i];
        sumY += bristles.y[i];
        ++active;
    }
    // The origin is the mean of the active bristles' starts. The along and across ranges start at
    // 0 so that they include it, and `active` must be at least 1 here.
    box.originX = sumX / active;
    box.originY = sumY / active;
    Range along{0.0, 0.0}, across{0.0, 0.0};
    for (int i = 0; i < stroke.bristleCount; ++i) {
        if (bristles.side[i] == 0)
            continue;
        double a = 0, c = 0;
        boxCoordinates(box, bristles.x[i], bristles.y[i], a, c);
        along = {std::min(along.low, a), std::max(along.high, a)};
        across = {std::min(across.low, c), std::max(across.high, c)};
    }
    const double forward = stroke.forwardReach,
                 backward = -static_cast<double>(stroke.backwardReach);
    // The disc parameter t runs from −backwardReach to forwardReach. Its offset along the axis is
    // t × length, and a negative length product flips the range.
    const Range reach{std::min(backward, forward), std::max(backward, forward)};
    const Range travel = scaled(reach, length);
    // D in the formula above, computed with the float factor 0.15 before it widens to double.
    const double bendLength = (0.15f * (stroke.forwardReach + stroke.backwardReach))
        * stroke.length;
    const Range k = bendFactors(reach.low, reach.high);
    // The bend direction is split into along and across parts, each then spread over the range of
    // k(t).
    const double bendAlong = bendLength * (bend.x * box.axisX + bend.y * box.axisY);
    const double bendAcross = bendLength * (-bend.x * box.axisY + bend.y * box.axisX);
    const Range bendAlongRange = scaled(k, bendAlong);
    const Range bendAcrossRange = scaled(k, bendAcross);
    // A disc paints the pixels less than its radius, at most 1.25 hL, from its
    // centre; a pixel and a hundred-thousandth of the extent more cover the
    // float rounding of the painted positions.
    const double extent = std::fabs(travel.low) + std::fabs(travel.high) + std::fabs(bendLength)
        + std::fabs(box.originX) + std::fabs(box.originY);
    // With hair 3 the margin is 1.25 × 3 × 1.01 + 1 ≈ 4.79 pixels, plus 10⁻⁵ of the coordinate
    // extent.
    const double margin = 1.25 * context.scaled.hair * 1.01 + 1.0 + 1e-5 * extent;
    box.alongLow = along.low + travel.low + bendAlongRange.low - margin;
    box.alongHigh = along.high + travel.high + bendAlongRange.high + margin;
    box.acrossLow = across.low + bendAcrossRange.low - margin;
    box.acrossHigh = across.high + bendAcrossRange.high + margin;
    area.setBox(box);
}

} // namespace Pentimor::Filter
