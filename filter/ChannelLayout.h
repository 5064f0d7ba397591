#pragma once

#include <cstdint>

namespace Pentimor::Filter {

// The channel ids this system builds layouts from.
enum ChannelId : std::int32_t {
    ChannelRed = 2,
    ChannelGreen = 3,
    ChannelBlue = 4,
    ChannelAlpha = 13,
};

// How the channels of one pixel lie in memory. Size codes: n > 0 is n bytes,
// n < 0 is 2^(-n-1) bytes (-1 one byte, -2 two, -3 four, -4 eight).
struct ChannelLayout
{
    static constexpr int MaxEntries = 16;
    static constexpr int MaxChannelId = 30;
    static constexpr std::uint8_t NoEntry = 0xFF;

    struct Entry
    {
        std::int32_t id;
        std::int32_t sizeCode;
    };

    Entry entries[MaxEntries];
    std::int32_t offsets[MaxEntries];   // byte offset of each entry within a pixel
    std::uint8_t map[MaxChannelId + 1]; // first entry with a channel id, or NoEntry
    std::int32_t count;                 // entries in use
    std::int32_t stride;                // bytes per pixel
    std::int32_t commonSize;            // size code shared by all entries, else 0
};

static_assert(
    sizeof(ChannelLayout) == 16 * 8 + 16 * 4 + 32 + 3 * 4,
    "ChannelLayout is a fixed record: entries, offsets, map (padded to 32), count, stride, commonSize");

// Fills the layout from n channel ids sharing one size code. Ids outside
// 0..30, more than 16 ids or a size too large for a pixel are refused: the
// layout is left empty (count 0) and false is returned.
bool buildChannelLayout(ChannelLayout &layout, const std::int32_t *ids, int n,
                        std::int32_t sizeCode);

// Fills the layout with one entry per set bit of mask, in ascending bit order.
// Bit 31 or more than 16 set bits are refused like above.
bool buildChannelLayoutFromMask(ChannelLayout &layout, std::uint32_t mask, std::int32_t sizeCode);

// The second entry point of the mask builder; forwards to it.
bool buildChannelLayoutFromBits(ChannelLayout &layout, std::uint32_t mask, std::int32_t sizeCode);

} // namespace Pentimor::Filter
