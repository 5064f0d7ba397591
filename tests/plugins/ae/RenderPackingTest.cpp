/*
 * Tests packing a render request, unpacking a reply into host rows and judging the input and
 * output layers, all without a render application. paddedRows builds two rows of three 4-byte
 * pixels. Each row's 12 real bytes count up from 0 and any padding is 0xEE, so a gapless copy
 * shows the bytes 0..23 in order. renderedReply builds an S2M_Rendered payload that starts with
 * the status, followed by bytes counting up from 1. The layer helper sets only the data, rowbytes,
 * size and flags of a PF_LayerDef.
 */
#include "plugins/ae/RenderPacking.h"
#include "plugins/ae/RenderLayers.h"

#include "VRPC/ChannelLayout.h"

#include "hostapi/ae/Effect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Pentimor::AE;
using ::testing::HasSubstr;
namespace VRPC = Orvel::VRPC;

namespace {

// Rows of 3 pixels, 2 rows, each row padded to `rowBytes` with 0xEE.
std::vector<std::uint8_t> paddedRows(std::int64_t rowBytes)
{
    // Every byte starts as padding, then byte b of row r gets r*12+b. With rowBytes 20, row 1
    // starts at offset 20 with the value 12.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(rowBytes * 2), 0xEE);
    for (int row = 0; row < 2; ++row)
        for (int byte = 0; byte < 12; ++byte)
            rows[static_cast<std::size_t>(row * rowBytes + byte)] = static_cast<std::uint8_t>(row * 12 + byte);
    return rows;
}

VRPC::Message renderedReply(std::int32_t status, std::size_t rowsSize)
{
    VRPC::Message reply;
    reply.type = VRPC::S2M_Rendered;
    // The payload is the reply header plus rowsSize row bytes, with the status copied into its
    // first bytes.
    reply.payload.resize(sizeof(VRPC::RenderReplyHeader) + rowsSize);
    std::memcpy(reply.payload.data(), &status, sizeof status);
    // From offset 8 on, the bytes count 1, 2, 3 and so on, so each copied row byte can be checked
    // against its position.
    std::iota(reply.payload.begin() + 8, reply.payload.end(), char(1));
    reply.size = static_cast<std::int32_t>(reply.payload.size());
    return reply;
}

using Pentimor::Plugins::ConstRows;
using Pentimor::Plugins::Rows;

TEST(RenderPackingTest, RequestHasHeaderTextAndRowsWithoutGaps)
{
    // With rowBytes 12 there is no padding, and with 20 each row has 8 pad bytes. Both must pack
    // to a 40-byte header, 4 text bytes and 24 row bytes.
    for (const std::int64_t rowBytes : {12, 20}) {
        const std::vector<std::uint8_t> rows = paddedRows(rowBytes);
        VRPC::RenderRequestHeader header {};
        header.width = 3;
        header.height = 2;
        header.sampleXNumerator = 1;
        header.sampleXDenominator = 4;
        header.bytesPerChannel = 1;
        const std::vector<char> request =
            renderRequest(header, "text", ConstRows {rows.data(), 3, 2, rowBytes}).payload();
        ASSERT_EQ(request.size(), 40u + 4u + 24u) << rowBytes;
        // The packer fills in textLength itself, so the expected header only gets it, 4 for
        // "text", after packing.
        header.textLength = 4;
        EXPECT_EQ(std::memcmp(request.data(), &header, 40), 0);
        EXPECT_EQ(std::string(request.data() + 40, 4), "text");
        // Bytes 44 to 67 must read 0 to 23 in order, which shows the 0xEE padding was dropped.
        for (int byte = 0; byte < 24; ++byte)
            EXPECT_EQ(std::uint8_t(request[44 + std::size_t(byte)]), byte) << rowBytes;
    }
}

TEST(RenderPackingTest, RequestsAboveThePayloadLimitAreRefusedWithTheSendersText)
{
    // 65536 x 65536 pixels of 4 bytes make 16 GB, far over the payload limit. The error must carry
    // the sender's own text.
    const std::uint8_t pixel[4] = {};
    VRPC::RenderRequestHeader header {};
    header.bytesPerChannel = 1;
    header.width = 65536;
    header.height = 65536;
    // The rows are never read for a refused request, so one pixel stands for them.
    try {
        renderRequest(header, "", ConstRows {pixel, 65536, 65536, 0});
        FAIL() << "a 16 GB request";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "send_message_sync -- too big data");
    }
    // This width leaves at most 3 bytes of the payload free after the 40-byte header and the rows,
    // so 5 bytes of text push the request over the limit.
    header.width = (VRPC::kLargestPayload - 40) / 4;
    header.height = 1;
    EXPECT_THROW(renderRequest(header, "12345", ConstRows {pixel, header.width, 1, 0}), std::runtime_error);
}

// A reply that does not hold the whole painted frame writes nothing and fails
// the command with a text saying why: the application's own reason when it
// gave one.
TEST(RenderPackingTest, RepliesAreCopiedOnlyWhenCompleteAndSuccessful)
{
    // foreign is a complete, successful reply relabelled as S2M_Ok, so its type alone must make it
    // fail.
    VRPC::Message foreign = renderedReply(0, 24);
    foreign.type = VRPC::S2M_Ok;
    // refused has status 512 with a reason appended after the header, and the error must quote
    // that reason.
    VRPC::Message refused = renderedReply(512, 0);
    const std::string reason = "the render queue is full (5000 requests of 40 bytes wait)";
    refused.payload.insert(refused.payload.end(), reason.begin(), reason.end());
    const struct {
        const char* what;
        VRPC::Message reply;
        const char* failure;  // null: painted
    } cases[] = {
        {"complete", renderedReply(0, 24), nullptr},
        {"header only", renderedReply(0, 0), "holds only part of the frame"},
        {"one byte short", renderedReply(0, 23), "holds only part of the frame"},
        {"failed without a reason", renderedReply(512, 0), "did not paint the frame: status 512"},
        {"refused with its reason", refused, "did not paint the frame: the render queue is full (5000 requests"},
        {"no reply", VRPC::Message {}, "answered the frame with message 0"},
        {"other type", foreign, "answered the frame with message 259"},
    };
    for (const auto& check : cases) {
        // Two rows of 20 bytes filled with 0xAA make any write visible, including one made on a
        // failing path.
        std::vector<std::uint8_t> output(40, 0xAA);
        if (check.failure) {
            try {
                copyRenderedRows(check.reply, Rows {output.data(), 3, 2, 20});
                ADD_FAILURE() << check.what << " was copied";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr(check.failure)) << check.what;
            }
            // A failure must leave every output byte untouched, the padding as well as the rows.
            EXPECT_EQ(output, std::vector<std::uint8_t>(40, 0xAA)) << check.what;
            continue;
        }
        EXPECT_EQ(copyRenderedRows(check.reply, Rows {output.data(), 3, 2, 20}), PF_Err_NONE) << check.what;
        // The 24 reply bytes land at offsets 0..11 and 20..31 as the values 1..12 and 13..24. The
        // bytes in between are the host's padding.
        for (int byte = 0; byte < 12; ++byte) {
            EXPECT_EQ(output[std::size_t(byte)], byte + 1) << check.what;
            EXPECT_EQ(output[std::size_t(20 + byte)], byte + 13) << check.what;
        }
        EXPECT_EQ(output[12], 0xAA) << "the padding stays the host's";
    }
}

PF_LayerDef layer(A_long rowbytes, A_long width, A_long height, std::uint8_t* pixels, PF_WorldFlags flags = 0)
{
    PF_LayerDef def {};
    def.world_flags = flags;
    def.data = reinterpret_cast<PF_PixelPtr>(pixels);
    def.rowbytes = rowbytes;
    def.width = width;
    def.height = height;
    return def;
}

// layerProblem must return empty text only for a usable pair. The output may be larger but not
// narrower or shorter, rowbytes of 8 for 3 pixels of 4 bytes is too short on either side, and a
// negative width or a missing pixel address is refused.
TEST(RenderLayersTest, UnusableLayersAreNamed)
{
    std::uint8_t pixels[4] = {};
    const PF_LayerDef input = layer(12, 3, 2, pixels);
    const struct {
        const char* what;
        PF_LayerDef input;
        PF_LayerDef output;
        bool inputAddress;
        bool outputAddress;
        bool usable;
    } cases[] = {
        {"same size", input, input, true, true, true},
        {"larger output", input, layer(40, 10, 5, pixels), true, true, true},
        {"narrower output", input, layer(12, 2, 2, pixels), true, true, false},
        {"shorter output", input, layer(12, 3, 1, pixels), true, true, false},
        {"output rows too short", input, layer(8, 3, 2, pixels), true, true, false},
        {"input rows too short", layer(8, 3, 2, pixels), input, true, true, false},
        {"negative width", layer(12, -3, 2, pixels), input, true, true, false},
        {"no input pixels", input, input, false, true, false},
        {"no output pixels", input, input, true, false, false},
    };
    for (const auto& layers : cases) {
        const RenderLayers render {&layers.input, &layers.output, layers.inputAddress ? pixels : nullptr,
                                   layers.outputAddress ? pixels : nullptr};
        EXPECT_EQ(layerProblem(render).empty(), layers.usable) << layers.what;
    }
    // isDeep follows PF_WorldFlag_DEEP in world_flags: 24 rowbytes alone would not make a layer
    // deep.
    EXPECT_TRUE(isDeep(layer(24, 3, 2, pixels, PF_WorldFlag_DEEP)));
    EXPECT_FALSE(isDeep(input));
}

}  // namespace
