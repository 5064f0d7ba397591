#pragma once

#include <cstdint>
#include <vector>

namespace Pentimor::Filter {

struct StrokeContext;
struct TracedStroke;

// The part of the frame that one stroke may paint, kept as a set of 32 x 32
// pixel tiles: tiles of the frame are marked when they come near a capsule
// (a segment widened by a radius) that holds every pixel the stroke changes.
class StrokeFootprint
{
public:
    // Empties the set for a frame of the given size.
    void reset(int width, int height);

    // Marks every tile that comes within radius of the segment (ax, ay)-(bx, by).
    void markCapsule(float ax, float ay, float bx, float by, float radius);

    // Marks the whole frame.
    void markAll();

    bool contains(int x, int y) const;
    bool overlaps(const StrokeFootprint &other) const;

private:
    std::uint64_t &word(int tileX, int tileY);

    int m_tilesX = 0;
    int m_tilesY = 0;
    int m_wordsPerRow = 0;
    int m_firstRow = 0; // marked tile rows, empty when m_firstRow > m_lastRow
    int m_lastRow = -1;
    std::vector<std::uint64_t> m_words;
};

// Marks the tiles that the stroke laid out in the context's bristle arrays may
// paint, after emptying the footprint. The stroke has at least one active
// bristle.
void markStrokeFootprint(const StrokeContext &context, const TracedStroke &stroke,
                         StrokeFootprint &area);

} // namespace Pentimor::Filter
