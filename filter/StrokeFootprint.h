#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pentimor::Filter {

struct StrokeContext;
struct TracedStroke;
struct StrokeBend;

// A rectangle at any angle: the points whose coordinates from the origin,
// along the unit axis and across it (the axis turned a quarter clockwise on
// the screen: (-axisY, axisX)), lie in the two ranges.
struct OrientedBox
{
    double originX = 0, originY = 0;
    double axisX = 1, axisY = 0;
    double alongLow = 0, alongHigh = 0;
    double acrossLow = 0, acrossHigh = 0;
};

// The part of the frame that one stroke may read or paint: an oriented box
// that holds every pixel the stroke touches. The 32 x 32 pixel tiles of the
// frame that come near the box are kept as a set too, so that most questions
// are answered without measuring.
class StrokeFootprint
{
public:
    // Tiles are 2^kTileShift pixels square.
    static constexpr int kTileShift = 5;

    // Empties the footprint for a frame of the given size.
    void reset(int width, int height);

    // Makes the footprint the box; the whole frame when any of its values is
    // not finite.
    void setBox(const OrientedBox &box);

    bool contains(int x, int y) const;
    bool overlaps(const StrokeFootprint &other) const;

    // Calls visit(tileX, tileY) for every tile that comes near the box.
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
    // Whether some axis separates this box from the other's.
    bool separatedFrom(const StrokeFootprint &other) const;

    int m_tilesX = 0;
    int m_tilesY = 0;
    int m_wordsPerRow = 0;
    int m_firstRow = 0; // marked tile rows, empty when m_firstRow > m_lastRow
    int m_lastRow = -1;
    std::vector<std::uint64_t> m_words;
    bool m_everywhere = false;
    OrientedBox m_box;
};

// Makes the footprint the part of the frame that the stroke laid out in the
// context's bristle arrays may paint when its curve bends by bend. The stroke
// has at least one active bristle.
void markStrokeFootprint(const StrokeContext &context, const TracedStroke &stroke,
                         const StrokeBend &bend, StrokeFootprint &area);

} // namespace Pentimor::Filter
