/*
 * Builds the per-pixel channel layout record from a list of channel ids or from a bit mask, all
 * with one size code. buildChannelLayout checks the count and ids and fills the entries.
 * completeLayout then derives byte offsets, the id-to-entry map, the stride and the shared size
 * code in one pass. Every refusal leaves the record zeroed with an empty map.
 */
#include "filter/ChannelLayout.h"

#include <cstring>
#include <limits>

namespace Pentimor::Filter {

namespace {

// Bytes of one channel for a size code, or -1 when the code asks for a
// channel of 2^31 bytes or more.
std::int64_t channelBytes(std::int32_t sizeCode)
{
    // Negative codes are powers of two: -1 gives 1 byte, -4 gives 8, -31 gives 2^30, and -32 or
    // below is refused.
    if (sizeCode >= 0)
        return sizeCode;
    if (sizeCode < -31)
        return -1;
    return std::int64_t{1} << (-sizeCode - 1);
}

void clearLayout(ChannelLayout &layout)
{
    std::memset(&layout, 0, sizeof layout);
    // The map is filled with NoEntry after zeroing, since 0 would name entry 0.
    std::memset(layout.map, ChannelLayout::NoEntry, sizeof layout.map);
}

// Computes offsets, map, stride and commonSize from the first count entries.
// Refuses (and empties the layout) when the stride would not fit a pixel.
bool completeLayout(ChannelLayout &layout)
{
    std::memset(layout.map, ChannelLayout::NoEntry, sizeof layout.map);
    std::int64_t stride = 0;
    // With count 0, entries[0] was zeroed, so commonSize and stride both end as 0.
    layout.commonSize = layout.entries[0].sizeCode;
    for (int k = 0; k < layout.count; ++k) {
        const ChannelLayout::Entry &entry = layout.entries[k];
        const std::int64_t bytes = channelBytes(entry.sizeCode);
        if (bytes < 0 || stride + bytes > std::numeric_limits<std::int32_t>::max()) {
            clearLayout(layout);
            return false;
        }
        layout.offsets[k] = static_cast<std::int32_t>(stride);
        // A duplicated id keeps its first entry in the map; later entries still take space in the
        // stride.
        if (layout.map[entry.id] == ChannelLayout::NoEntry)
            layout.map[entry.id] = static_cast<std::uint8_t>(k);
        stride += bytes;
        if (entry.sizeCode != layout.commonSize)
            layout.commonSize = 0;
    }
    layout.stride = static_cast<std::int32_t>(stride);
    return true;
}

bool isValidId(std::int32_t id)
{
    return id >= 0 && id <= ChannelLayout::MaxChannelId;
}

} // namespace

bool buildChannelLayout(ChannelLayout &layout, const std::int32_t *ids, int n,
                        std::int32_t sizeCode)
{
    clearLayout(layout);
    if (n < 0 || n > ChannelLayout::MaxEntries)
        return false;
    for (int k = 0; k < n; ++k) {
        if (!isValidId(ids[k]))
            return false;
    }
    for (int k = 0; k < n; ++k)
        layout.entries[k] = {ids[k], sizeCode};
    layout.count = n;
    return completeLayout(layout);
}

bool buildChannelLayoutFromMask(ChannelLayout &layout, std::uint32_t mask, std::int32_t sizeCode)
{
    std::int32_t ids[32];
    int n = 0;
    // Bit 31 becomes id 31, which isValidId refuses.
    for (std::int32_t bit = 0; bit < 32; ++bit) {
        if (mask & (std::uint32_t{1} << bit))
            ids[n++] = bit;
    }
    return buildChannelLayout(layout, ids, n, sizeCode);
}

bool buildChannelLayoutFromBits(ChannelLayout &layout, std::uint32_t mask, std::int32_t sizeCode)
{
    return buildChannelLayoutFromMask(layout, mask, sizeCode);
}

} // namespace Pentimor::Filter
