#include "filter/StrokeFootprint.h"

#include "filter/BristleArrays.h"
#include "filter/PaintBristles.h"
#include "filter/StrokeContext.h"
#include "filter/TracedStroke.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Pentimor::Filter {

namespace {

constexpr int kTileShift = StrokeFootprint::kTileShift;
constexpr float kTileSize = static_cast<float>(1 << kTileShift);
// Distance from a tile's centre to its corners: kTileSize / sqrt(2).
constexpr float kTileHalfDiagonal = 22.627417f;
static_assert(kTileSize == 32.0f, "kTileHalfDiagonal is worked out for 32-pixel tiles");

// Distance from (px, py) to the segment (ax, ay)-(bx, by).
float distanceToSegment(float px, float py, float ax, float ay, float bx, float by)
{
    const float sx = bx - ax, sy = by - ay;
    const float lengthSquared = sx * sx + sy * sy;
    float t = 0.0f;
    if (lengthSquared > 0.0f)
        t = std::clamp(((px - ax) * sx + (py - ay) * sy) / lengthSquared, 0.0f, 1.0f);
    const float dx = px - (ax + t * sx), dy = py - (ay + t * sy);
    return std::sqrt(dx * dx + dy * dy);
}

// The same in double precision, for the exact questions: the pixel
// coordinates and the capsules' radii stay far from where float rounding of
// the painted positions could matter.
double distanceToSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double sx = bx - ax, sy = by - ay;
    const double lengthSquared = sx * sx + sy * sy;
    double t = 0.0;
    if (lengthSquared > 0.0)
        t = std::clamp(((px - ax) * sx + (py - ay) * sy) / lengthSquared, 0.0, 1.0);
    const double dx = px - (ax + t * sx), dy = py - (ay + t * sy);
    return std::sqrt(dx * dx + dy * dy);
}

// Which side of the line through a and b point p lies on: > 0 left, < 0 right.
double sideOf(double ax, double ay, double bx, double by, double px, double py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

int tileIndex(float coordinate, int tiles)
{
    const float tile = std::floor(coordinate / kTileSize);
    return static_cast<int>(std::clamp(tile, 0.0f, static_cast<float>(tiles - 1)));
}

// Largest |t - t^3| for |t| <= reach: the bend factor of a disc centre.
float largestBend(float reach)
{
    constexpr float kTurningPoint = 0.57735027f; // 1 / sqrt(3)
    constexpr float kTurningBend = 0.38490018f;  // its t - t^3
    if (reach < kTurningPoint)
        return reach - reach * reach * reach;
    return std::max(kTurningBend, reach * reach * reach - reach);
}

} // namespace

void StrokeFootprint::reset(int width, int height)
{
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
    return m_words[static_cast<std::size_t>(tileY) * static_cast<std::size_t>(m_wordsPerRow)
                   + static_cast<std::size_t>(tileX >> 6)];
}

void StrokeFootprint::setCapsule(float ax, float ay, float bx, float by, float radius)
{
    m_everywhere = !(std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx)
                     && std::isfinite(by) && std::isfinite(radius));
    if (m_everywhere) {
        markAll();
        return;
    }
    m_ax = ax;
    m_ay = ay;
    m_bx = bx;
    m_by = by;
    m_radius = radius;
    const int tx0 = tileIndex(std::min(ax, bx) - radius, m_tilesX);
    const int tx1 = tileIndex(std::max(ax, bx) + radius, m_tilesX);
    const int ty0 = tileIndex(std::min(ay, by) - radius, m_tilesY);
    const int ty1 = tileIndex(std::max(ay, by) + radius, m_tilesY);
    const float reach = radius + kTileHalfDiagonal;
    for (int ty = ty0; ty <= ty1; ++ty) {
        bool marked = false;
        const float cy = (static_cast<float>(ty) + 0.5f) * kTileSize;
        for (int tx = tx0; tx <= tx1; ++tx) {
            const float cx = (static_cast<float>(tx) + 0.5f) * kTileSize;
            if (distanceToSegment(cx, cy, ax, ay, bx, by) <= reach) {
                word(tx, ty) |= std::uint64_t(1) << (tx & 63);
                marked = true;
            }
        }
        if (marked) {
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
    const int ty = y >> kTileShift;
    if (ty < m_firstRow || ty > m_lastRow)
        return false;
    const int tx = x >> kTileShift;
    const std::uint64_t bits =
        m_words[static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_wordsPerRow)
                + static_cast<std::size_t>(tx >> 6)];
    if (!((bits >> (tx & 63)) & 1u))
        return false;
    return m_everywhere || distanceToSegment(x, y, m_ax, m_ay, m_bx, m_by) <= m_radius;
}

bool StrokeFootprint::overlaps(const StrokeFootprint &other) const
{
    const int first = std::max(m_firstRow, other.m_firstRow);
    const int last = std::min(m_lastRow, other.m_lastRow);
    for (int ty = first; ty <= last; ++ty) {
        const std::size_t row = static_cast<std::size_t>(ty)
            * static_cast<std::size_t>(m_wordsPerRow);
        for (int w = 0; w < m_wordsPerRow; ++w)
            if (m_words[row + static_cast<std::size_t>(w)]
                & other.m_words[row + static_cast<std::size_t>(w)])
                return m_everywhere || other.m_everywhere
                    || segmentDistance(other) <= m_radius + other.m_radius;
    }
    return false;
}

double StrokeFootprint::segmentDistance(const StrokeFootprint &other) const
{
    // Crossing segments: each one's ends lie on both sides of the other.
    const double s1 = sideOf(m_ax, m_ay, m_bx, m_by, other.m_ax, other.m_ay);
    const double s2 = sideOf(m_ax, m_ay, m_bx, m_by, other.m_bx, other.m_by);
    const double s3 = sideOf(other.m_ax, other.m_ay, other.m_bx, other.m_by, m_ax, m_ay);
    const double s4 = sideOf(other.m_ax, other.m_ay, other.m_bx, other.m_by, m_bx, m_by);
    if (((s1 > 0.0 && s2 < 0.0) || (s1 < 0.0 && s2 > 0.0))
        && ((s3 > 0.0 && s4 < 0.0) || (s3 < 0.0 && s4 > 0.0)))
        return 0.0;
    // Otherwise the nearest points include an end of one of them.
    return std::min(
        std::min(distanceToSegment(m_ax, m_ay, other.m_ax, other.m_ay, other.m_bx, other.m_by),
                 distanceToSegment(m_bx, m_by, other.m_ax, other.m_ay, other.m_bx, other.m_by)),
        std::min(distanceToSegment(other.m_ax, other.m_ay, m_ax, m_ay, m_bx, m_by),
                 distanceToSegment(other.m_bx, other.m_by, m_ax, m_ay, m_bx, m_by)));
}

void markStrokeFootprint(const StrokeContext &context, const TracedStroke &stroke,
                         const StrokeBend &bend, StrokeFootprint &area)
{
    const BristleArrays &bristles = context.bristles;
    area.reset(context.width, context.height);
    // Every disc centre lies within the spread of the bristles' start points
    // around their mean, plus the bend, of the stroke's axis.
    float sumX = 0.0f, sumY = 0.0f;
    int active = 0;
    for (int i = 0; i < stroke.bristleCount; ++i) {
        if (bristles.side[i] == 0)
            continue;
        sumX += bristles.x[i];
        sumY += bristles.y[i];
        ++active;
    }
    const float meanX = sumX / static_cast<float>(active);
    const float meanY = sumY / static_cast<float>(active);
    float spread = 0.0f;
    for (int i = 0; i < stroke.bristleCount; ++i) {
        if (bristles.side[i] == 0)
            continue;
        const float ex = bristles.x[i] - meanX, ey = bristles.y[i] - meanY;
        spread = std::max(spread, std::sqrt(ex * ex + ey * ey));
    }
    // The bend moves a centre by k D (u1, u2), so by up to |k D| |(u1, u2)|;
    // a disc reaches 1.25 hL further; two pixels more cover rounding.
    const float bendLength = (0.15f * (stroke.forwardReach + stroke.backwardReach)) * stroke.length;
    const float radius = spread
        + std::sqrt(bend.x * bend.x + bend.y * bend.y)
            * largestBend(std::max(stroke.forwardReach, stroke.backwardReach))
            * std::fabs(bendLength) * 1.01f
        + 1.25f * context.scaled.hair * 1.01f + 2.0f;
    area.setCapsule(meanX - stroke.dx * stroke.backwardReach,
                    meanY - stroke.dy * stroke.backwardReach,
                    meanX + stroke.dx * stroke.forwardReach,
                    meanY + stroke.dy * stroke.forwardReach, radius);
}

} // namespace Pentimor::Filter
