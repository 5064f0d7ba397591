#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pentimor::Filter {

struct StrokeContext;
struct TracedStroke;
struct StrokeBend;

// The part of the frame that one stroke may read or paint: a capsule (a
// segment widened by a radius) that holds every pixel the stroke touches. The
// 32 x 32 pixel tiles of the frame that come near the capsule are kept as a
// set too, so that most questions are answered without measuring distances.
class StrokeFootprint
{
public:
    // Tiles are 2^kTileShift pixels square.
    static constexpr int kTileShift = 5;

    // Empties the footprint for a frame of the given size.
    void reset(int width, int height);

    // Makes the footprint the pixels within radius of the segment
    // (ax, ay)-(bx, by); the whole frame when any of them is not finite.
    void setCapsule(float ax, float ay, float bx, float by, float radius);

    bool contains(int x, int y) const;
    bool overlaps(const StrokeFootprint &other) const;

    // Calls visit(tileX, tileY) for every tile that comes near the capsule.
    template <typename Visit>
    void forEachTile(const Visit &visit) const
    {
        for (int ty = m_firstRow; ty <= m_lastRow; ++ty) {
            for (int w = 0; w < m_wordsPerRow; ++w) {
                std::uint64_t bits =
                    m_words[static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_wordsPerRow)
                            + static_cast<std::size_t>(w)];
                while (bits != 0) {
                    visit(64 * w + __builtin_ctzll(bits), ty);
                    bits &= bits - 1;
                }
            }
        }
    }

private:
    std::uint64_t &word(int tileX, int tileY);
    void markAll();
    // Shortest distance between this capsule's segment and the other's.
    double segmentDistance(const StrokeFootprint &other) const;

    int m_tilesX = 0;
    int m_tilesY = 0;
    int m_wordsPerRow = 0;
    int m_firstRow = 0; // marked tile rows, empty when m_firstRow > m_lastRow
    int m_lastRow = -1;
    std::vector<std::uint64_t> m_words;
    bool m_everywhere = false;
    double m_ax = 0, m_ay = 0, m_bx = 0, m_by = 0, m_radius = 0;
};

// Makes the footprint the part of the frame that the stroke laid out in the
// context's bristle arrays may paint when its curve bends by bend. The stroke
// has at least one active bristle.
void markStrokeFootprint(const StrokeContext &context, const TracedStroke &stroke,
                         const StrokeBend &bend, StrokeFootprint &area);

} // namespace Pentimor::Filter
