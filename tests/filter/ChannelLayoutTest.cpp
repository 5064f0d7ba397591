/*
 * Tests buildChannelLayout and its mask and bits forms. Each case builds a layout from channel ids
 * and a size code, then checks the entry count, the offsets and ids of each entry, the stride, and
 * the map from id to entry. Refused input must return false and leave the layout empty.
 */
#include "filter/ChannelLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Pentimor::Filter;

namespace {

// Also checked after every refusal, so a failed build may leave no partial entries or map slots
// behind.
void expectEmpty(const ChannelLayout &layout)
{
    EXPECT_EQ(layout.count, 0);
    EXPECT_EQ(layout.stride, 0);
    for (int id = 0; id <= ChannelLayout::MaxChannelId; ++id)
        EXPECT_EQ(layout.map[id], ChannelLayout::NoEntry) << id;
}

TEST(ChannelLayout, ArgbBytes)
{
    const std::int32_t ids[] = {ChannelAlpha, ChannelRed, ChannelGreen, ChannelBlue};
    ChannelLayout layout;
    ASSERT_TRUE(buildChannelLayout(layout, ids, 4, -1));
    EXPECT_EQ(layout.count, 4);
    EXPECT_EQ(layout.stride, 4);
    EXPECT_EQ(layout.commonSize, -1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(layout.offsets[k], k);
        EXPECT_EQ(layout.entries[k].id, ids[k]);
        EXPECT_EQ(layout.entries[k].sizeCode, -1);
    }
    // The map goes from channel id to entry index: alpha, id 13, maps to entry 0, and ids 2 to 4
    // map to entries 1 to 3.
    EXPECT_EQ(layout.map[13], 0);
    EXPECT_EQ(layout.map[2], 1);
    EXPECT_EQ(layout.map[3], 2);
    EXPECT_EQ(layout.map[4], 3);
    int unused = 0;
    for (int id = 0; id <= ChannelLayout::MaxChannelId; ++id)
        unused += layout.map[id] == ChannelLayout::NoEntry;
    // Four of the 31 map slots are used, which leaves 27 at NoEntry.
    EXPECT_EQ(unused, 27);
}

TEST(ChannelLayout, MaskGivesAscendingBits)
{
    ChannelLayout layout;
    // Mask 0x201C sets bits 2, 3, 4 and 13, taken in ascending order. Size code -3 gives 4 bytes
    // each, hence offsets 0, 4, 8 and 12 and a stride of 16.
    ASSERT_TRUE(buildChannelLayoutFromMask(layout, 0x201C, -3));
    ASSERT_EQ(layout.count, 4);
    const int ids[] = {2, 3, 4, 13};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(layout.entries[k].id, ids[k]);
        EXPECT_EQ(layout.offsets[k], 4 * k);
        EXPECT_EQ(layout.map[ids[k]], k);
    }
    EXPECT_EQ(layout.stride, 16);
    EXPECT_EQ(layout.commonSize, -3);

    ChannelLayout forwarded;
    ASSERT_TRUE(buildChannelLayoutFromBits(forwarded, 0x201C, -3));
    EXPECT_EQ(std::memcmp(&layout, &forwarded, sizeof layout), 0);
}

TEST(ChannelLayout, SizeCodes)
{
    const struct
    {
        std::int32_t code;
        int bytes;
    } cases[] = {{-1, 1}, {-2, 2}, {-3, 4}, {-4, 8}, {3, 3}, {0, 0}};
    for (const auto &c : cases) {
        const std::int32_t ids[] = {1, 5};
        ChannelLayout layout;
        ASSERT_TRUE(buildChannelLayout(layout, ids, 2, c.code));
        EXPECT_EQ(layout.offsets[1], c.bytes) << c.code;
        EXPECT_EQ(layout.stride, 2 * c.bytes) << c.code;
        EXPECT_EQ(layout.commonSize, c.code);
    }
}

TEST(ChannelLayout, RepeatedIdsMapToTheirFirstEntry)
{
    const std::int32_t ids[] = {3, 7, 3, 7, 0};
    ChannelLayout layout;
    ASSERT_TRUE(buildChannelLayout(layout, ids, 5, -2));
    EXPECT_EQ(layout.count, 5);
    EXPECT_EQ(layout.map[3], 0);
    EXPECT_EQ(layout.map[7], 1);
    EXPECT_EQ(layout.map[0], 4);
    // Repeats still take space: five 2-byte entries put the last one at offset 8, with a stride of
    // 10.
    EXPECT_EQ(layout.offsets[4], 8);
    EXPECT_EQ(layout.stride, 10);
}

TEST(ChannelLayout, EmptyInput)
{
    ChannelLayout layout;
    EXPECT_TRUE(buildChannelLayout(layout, nullptr, 0, -1));
    expectEmpty(layout);
    EXPECT_TRUE(buildChannelLayoutFromMask(layout, 0, -1));
    expectEmpty(layout);
}

// Ids must lie in 0..30 and a layout holds at most 16 entries; anything else
// would write past the map or the entry arrays.
TEST(ChannelLayout, RefusesWhatDoesNotFit)
{
    std::vector<std::int32_t> seventeen(17);
    for (int k = 0; k < 17; ++k)
        seventeen[k] = k;
    const struct
    {
        std::vector<std::int32_t> ids;
        std::int32_t code;
    } lists[] = {
        {{2, 31}, -1}, {{-1}, -1}, {{1000}, -1}, {seventeen, -1}, {{2, 3}, -40}, {{2, 3}, -32},
    };
    for (const auto &c : lists) {
        ChannelLayout layout;
        EXPECT_FALSE(
            buildChannelLayout(layout, c.ids.data(), static_cast<int>(c.ids.size()), c.code));
        expectEmpty(layout);
    }
    ChannelLayout layout;
    EXPECT_FALSE(buildChannelLayout(layout, seventeen.data(), -1, -1));
    expectEmpty(layout);

    // Bit 31 would be id 31, and 0x1FFFF sets 17 bits, one too many.
    const std::uint32_t masks[] = {0x80000000u, 0x8000001Cu, 0x0001FFFFu, 0xFFFFFFFFu};
    for (std::uint32_t mask : masks) {
        EXPECT_FALSE(buildChannelLayoutFromMask(layout, mask, -1)) << std::hex << mask;
        expectEmpty(layout);
    }
    EXPECT_TRUE(buildChannelLayoutFromMask(layout, 0x0000FFFFu, -1));
    EXPECT_EQ(layout.count, 16);
    // 0x7FFF8000 sets bits 15 to 30, sixteen in all, so the highest id, 30, lands in entry 15.
    EXPECT_TRUE(buildChannelLayoutFromMask(layout, 0x7FFF8000u, -1));
    EXPECT_EQ(layout.map[30], 15);
}

} // namespace
