#include "filter/StrokeFootprint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr int kTileShift = 5;
constexpr float kTileSize = 32.0f;
// Distance from a tile's centre to its corners.
constexpr float kTileHalfDiagonal = 22.627417f;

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

int tileIndex(float coordinate, int tiles)
{
    const float tile = std::floor(coordinate / kTileSize);
    return static_cast<int>(std::clamp(tile, 0.0f, static_cast<float>(tiles - 1)));
}

} // namespace

void StrokeFootprint::reset(int width, int height)
{
    m_tilesX = (width + (1 << kTileShift) - 1) >> kTileShift;
    m_tilesY = (height + (1 << kTileShift) - 1) >> kTileShift;
    m_wordsPerRow = (m_tilesX + 63) / 64;
    const std::size_t words = static_cast<std::size_t>(m_tilesY) * static_cast<std::size_t>(m_wordsPerRow);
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

void StrokeFootprint::markCapsule(float ax, float ay, float bx, float by, float radius)
{
    if (!(std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by)
          && std::isfinite(radius))) {
        markAll();
        return;
    }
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
    return (bits >> (tx & 63)) & 1u;
}

bool StrokeFootprint::overlaps(const StrokeFootprint &other) const
{
    const int first = std::max(m_firstRow, other.m_firstRow);
    const int last = std::min(m_lastRow, other.m_lastRow);
    for (int ty = first; ty <= last; ++ty) {
        const std::size_t row = static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_wordsPerRow);
        for (int w = 0; w < m_wordsPerRow; ++w)
            if (m_words[row + static_cast<std::size_t>(w)] & other.m_words[row + static_cast<std::size_t>(w)])
                return true;
    }
    return false;
}
