// The render request and its answer over a host's rows: packing rows with
// gaps, refusing frames one message cannot carry before allocating, and
// reading only answers that hold the whole frame.

#include "plugins/common/RenderReplyReader.h"
#include "plugins/common/RenderRequestWriter.h"

#include "VRPC/ChannelLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <ostream>
#include <stdexcept>

namespace {

using namespace Pentimor::Plugins;
namespace VRPC = Orvel::VRPC;

// Builds a request header for a width x height frame, sampled one in four on both axes, at time 7
// with step 1; bytesPerChannel is the depth that the writer's size check multiplies in.
VRPC::RenderRequestHeader frameHeader(std::int32_t width, std::int32_t height, std::uint8_t bytesPerChannel = 1)
{
    VRPC::RenderRequestHeader header {};
    header.width = width;
    header.height = height;
    header.sampleXNumerator = 1;
    header.sampleXDenominator = 4;
    header.sampleYNumerator = 1;
    header.sampleYDenominator = 4;
    header.time = 7;
    header.timeStep = 1;
    header.textLength = 999;  // the writer fills in the text's own length
    header.bytesPerChannel = bytesPerChannel;
    return header;
}

// A host's 3 x 2 frame of 4-byte pixels in rows of 16 bytes: 12 bytes of
// pixels numbered from 1, then 4 bytes of gap (0xEE).
std::vector<std::uint8_t> paddedRows()
{
    // Two rows with a stride of 16 bytes; prefilled with 0xEE so the last 4 bytes of each row stay
    // gap bytes.
    std::vector<std::uint8_t> rows(32, 0xEE);
    // Row 0 gets 1..12 and row 1 gets 13..24, so once the gaps are dropped the pixels read as the
    // single run 1..24.
    for (int row = 0; row < 2; ++row)
        std::iota(rows.begin() + row * 16, rows.begin() + row * 16 + 12, std::uint8_t(1 + row * 12));
    return rows;
}

// The pixels of paddedRows without gaps: 3 pixels of 4 bytes in 2 rows, 24 bytes numbered 1..24.
std::vector<std::uint8_t> packedRows()
{
    std::vector<std::uint8_t> rows(24);
    std::iota(rows.begin(), rows.end(), std::uint8_t(1));
    return rows;
}

TEST(RenderRequestWriter, LaysOutHeaderTextAndRowsWithoutTheirGaps)
{
    const std::vector<std::uint8_t> host = paddedRows();
    RenderRequestWriter request(frameHeader(3, 2), "values");
    // The host's rows as base pointer, width 3, height 2 and a stride of 16 bytes.
    request.copyRowsFrom({host.data(), 3, 2, 16});

    const std::vector<char>& payload = request.payload();
    // 40 bytes of header, then the 6 bytes of "values", then the 24 packed pixel bytes; the 8 gap
    // bytes are not sent.
    ASSERT_EQ(payload.size(), 40u + 6u + 24u);
    VRPC::RenderRequestHeader header {};
    std::memcpy(&header, payload.data(), sizeof header);
    EXPECT_EQ(header.width, 3);
    EXPECT_EQ(header.height, 2);
    EXPECT_EQ(header.sampleXDenominator, 4u);
    EXPECT_EQ(header.time, 7);
    // The writer replaced the 999 from frameHeader with the text's real length.
    EXPECT_EQ(header.textLength, 6);
    EXPECT_EQ(std::string(payload.data() + 40, 6), "values");
    EXPECT_EQ(std::vector<std::uint8_t>(payload.begin() + 46, payload.end()), packedRows());
}

// A frame the writer must refuse; each case below picks its sides and depth to hit a different way
// of being too large.
struct OversizedFrame {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    std::uint8_t bytesPerChannel;
    const char* size;  // the frame's size as the message names it
};

// Lets gtest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const OversizedFrame& testCase)
{
    return out << testCase.name;
}

class RenderRequestRefusal : public ::testing::TestWithParam<OversizedFrame> {};

TEST_P(RenderRequestRefusal, NamesTheFrameAndTheLimit)
{
    // The constructor itself must throw, before any payload exists; reaching FAIL means a request
    // was built and is reported with its size.
    try {
        RenderRequestWriter request(frameHeader(GetParam().width, GetParam().height, GetParam().bytesPerChannel),
                                    "values");
        FAIL() << "a request of " << request.payload().size() << " bytes was made";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().size));
        // A negative side is refused for itself, so only frames with non-negative sides must also
        // name the payload limit.
        if (GetParam().width >= 0 && GetParam().height >= 0) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(std::to_string(VRPC::kLargestPayload)));
        }
    }
}

// 8000 x 5000 at one byte and 4000 x 5000 at two bytes per channel need the same number of bytes,
// so the second case only fails if the depth is part of the size check.
INSTANTIATE_TEST_SUITE_P(Cases, RenderRequestRefusal,
                         ::testing::Values(OversizedFrame {"AboveTheLimit", 8000, 5000, 1, "8000 x 5000"},
                                           OversizedFrame {"DeepRowsAboveTheLimit", 4000, 5000, 2, "4000 x 5000"},
                                           // 65536 x 65536 x 4 bytes is 0 in 32 bits.
                                           OversizedFrame {"WrapsIn32Bits", 65536, 65536, 1, "65536 x 65536"},
                                           OversizedFrame {"NegativeHeight", 10, -1, 1, "10 x -1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds an S2M_Rendered reply: a zeroed RenderReplyHeader carrying only the status, then the
// given bytes, with size set to the whole payload.
VRPC::Message renderedReply(std::int32_t status, const std::vector<std::uint8_t>& rows)
{
    VRPC::Message reply;
    reply.type = VRPC::S2M_Rendered;
    VRPC::RenderReplyHeader header {};
    header.status = status;
    reply.payload.resize(sizeof header);
    std::memcpy(reply.payload.data(), &header, sizeof header);
    reply.payload.insert(reply.payload.end(), rows.begin(), rows.end());
    reply.size = static_cast<std::int32_t>(reply.payload.size());
    return reply;
}

// One reply and what the reader must report for a 3 x 2 frame of 4-byte pixels; status is compared
// only when answered is true.
struct ReplyCase {
    const char* name;
    VRPC::Message reply;
    bool answered;
    std::int32_t status;
    bool painted;
    // What the failure's text says; empty when painted.
    const char* failure;
};

std::ostream& operator<<(std::ostream& out, const ReplyCase& testCase)
{
    return out << testCase.name;
}

class RenderReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(RenderReply, IsReadOnlyWhenItHoldsTheWholeFrame)
{
    // Width 3, height 2 and 4 bytes per pixel: a full answer carries 24 pixel bytes after its
    // header.
    const RenderReplyReader answer(GetParam().reply, 3, 2, 4);
    EXPECT_EQ(answer.answered(), GetParam().answered);
    if (answer.answered()) {
        EXPECT_EQ(answer.status(), GetParam().status);
    }
    EXPECT_EQ(answer.painted(), GetParam().painted);
    if (answer.painted()) {
        EXPECT_EQ(answer.failureText(), "");
    } else {
        EXPECT_NE(answer.failureText().find(GetParam().failure), std::string::npos) << answer.failureText();
    }

    // The host's padded rows take the painted pixels and keep their gaps;
    // an answer that painted nothing leaves them untouched.
    std::vector<std::uint8_t> host(32, 0xEE);
    // copyRowsTo says whether it wrote; painted pixels fill the first 12 bytes of each 16-byte
    // row, which gives back paddedRows.
    EXPECT_EQ(answer.copyRowsTo({host.data(), 3, 2, 16}), GetParam().painted);
    std::vector<std::uint8_t> expected(32, 0xEE);
    if (GetParam().painted)
        expected = paddedRows();
    EXPECT_EQ(host, expected);
}

// Adds 8 zero bytes past the 24 the frame needs; the reader still paints, so bytes beyond the
// frame are ignored.
std::vector<std::uint8_t> withExtraBytes(std::vector<std::uint8_t> rows)
{
    rows.resize(rows.size() + 8, 0);
    return rows;
}

// The reason's bytes without a terminating zero, as a reply carries them after its header.
std::vector<std::uint8_t> textBytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Rows only count as painted under status 0 with at least 24 bytes; any other type, a failed
// status or a short reply gives a failure text naming what went wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderReply,
    ::testing::Values(
        ReplyCase {"Painted", renderedReply(0, packedRows()), true, 0, true, ""},
        ReplyCase {"LongerThanTheFrame", renderedReply(0, withExtraBytes(packedRows())), true, 0, true, ""},
        ReplyCase {"FailedWithoutRows", renderedReply(512, {}), false, 0, false,
                   "did not paint the frame: status 512"},
        ReplyCase {"FailedWithItsReason", renderedReply(512, textBytes("the render queue is full")), true, 512,
                   false, "did not paint the frame: the render queue is full"},
        // Control characters of a reason are blanks; it ends at a zero byte.
        ReplyCase {"FailedWithAnOddReason", renderedReply(512, textBytes(std::string("no\nmemory\0junk", 14))),
                   false, 512, false, "did not paint the frame: no memory"},
        ReplyCase {"StatusZeroWithoutRows", renderedReply(0, {}), false, 0, false, "only part of the frame"},
        ReplyCase {"RowsCutShort", renderedReply(0, std::vector<std::uint8_t>(23)), false, 0, false,
                   "only part of the frame"},
        ReplyCase {"NoAnswer", VRPC::Message(), false, 0, false, "answered the frame with message 0"},
        ReplyCase {"OtherType",
                   [] {
                       // A complete rendered payload under the wrong type must still be refused,
                       // and the failure names the type number it came with.
                       VRPC::Message reply = renderedReply(0, packedRows());
                       reply.type = VRPC::S2M_Ok;
                       return reply;
                   }(),
                   false, 0, false, "answered the frame with message 259"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
