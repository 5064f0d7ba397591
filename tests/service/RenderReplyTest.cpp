/*
 * Checks renderReplyPayload and renderSettings. A request payload is a raw RenderRequestHeader,
 * then the values text, then the rows at four bytes per pixel. A reply is an 8-byte header holding
 * a status and zeroed reserved bytes, followed by either the painted rows or a reason for refusal.
 * Helpers build payloads byte by byte, and render() answers them against the built-in preset list.
 * The cases cover small, empty and transparent frames, bad values text, refused requests, preset
 * selection by host code, and sliders held to their ranges.
 */
#include "service/RenderReply.h"
#include "PresetTable.h"
#include "service/PresetList.h"
#include "service/ValuesText.h"
#include "VRPC/Message.h"
#include "VRPC/PayloadLayouts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace Pentimor {
namespace {

using Orvel::VRPC::HostCode_ATve;
using Orvel::VRPC::HostCode_OpenFx;
using Orvel::VRPC::HostCode_Unknown;
using Orvel::VRPC::RenderReplyHeader;
using Orvel::VRPC::RenderRequestHeader;

// One byte per channel and unit sample denominators make a valid header; callers change width,
// height or text length from here.
RenderRequestHeader headerFor(std::int32_t width, std::int32_t height, std::int32_t textLength)
{
    RenderRequestHeader header {};
    header.width = width;
    header.height = height;
    header.sampleXDenominator = 1;
    header.sampleYDenominator = 1;
    header.textLength = textLength;
    header.bytesPerChannel = 1;
    return header;
}

std::string requestPayload(const RenderRequestHeader& header, const std::string& text, const std::string& rows)
{
    // The header's bytes are copied exactly as laid out in memory, then the text and rows are
    // appended.
    std::string payload(reinterpret_cast<const char*>(&header), sizeof header);
    return payload + text + rows;
}

// Rows of distinct bytes with the given alpha in every pixel.
std::string frameRows(int width, int height, unsigned char alpha)
{
    std::string rows(std::size_t(width) * height * 4, '\0');
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = char(i % 4 == 0 ? alpha : (i * 37) % 251);
    return rows;
}

std::int32_t statusOf(const std::vector<char>& reply)
{
    RenderReplyHeader header {};
    std::memcpy(&header, reply.data(), sizeof header);
    // The four reserved bytes must be zero in every reply; OR-ing them together checks all four at
    // once.
    EXPECT_EQ(header.reserved[0] | header.reserved[1] | header.reserved[2] | header.reserved[3], 0);
    return header.status;
}

std::vector<char> render(const std::string& payload, int hostCode = 0)
{
    return renderReplyPayload(payload.data(), payload.size(), hostCode, presetList());
}

// A values tree with one child per slider.
boost::property_tree::ptree valuesTreeOf(const ParamSettings& sliders)
{
    boost::property_tree::ptree values;
    for (std::size_t slot = 0; slot < sliders.size(); ++slot) {
        auto& child = values.add_child("param", {});
        // Each slot becomes a param child with its id and value, the same shape kValues has as
        // text.
        child.put("id", paramIdOfSlot(slot));
        child.put("value", sliders[slot]);
    }
    return values;
}

const std::string kValues = "param\n{\n    id 2\n    value 3\n}\n";

TEST(ServiceRenderReply, SmallFrameComesBackUnchanged)
{
    const std::string rows = frameRows(9, 9, 200);
    const std::vector<char> reply = render(requestPayload(headerFor(9, 9, int(kValues.size())), kValues, rows));
    // 9 by 9 pixels at 4 bytes each are 324 bytes after the 8-byte header.
    ASSERT_EQ(reply.size(), 8u + 324u);
    EXPECT_EQ(statusOf(reply), 0);
    EXPECT_EQ(std::string(reply.data() + 8, reply.size() - 8), rows);
}

TEST(ServiceRenderReply, EmptyFramesAreValid)
{
    // A zero dimension means no rows, even when the other is INT_MAX, so the reply is the bare
    // header with status 0.
    for (const auto& [width, height] : {std::pair {0, 0}, std::pair {0, 7}, std::pair {INT_MAX, 0}}) {
        const std::vector<char> reply = render(requestPayload(headerFor(width, height, 0), "", ""));
        ASSERT_EQ(reply.size(), 8u) << width << "x" << height;
        EXPECT_EQ(statusOf(reply), 0);
    }
}

TEST(ServiceRenderReply, TransparentFrameComesBackWhite)
{
    const std::string rows = frameRows(12, 11, 0);
    const std::vector<char> reply = render(requestPayload(headerFor(12, 11, 0), "", rows));
    ASSERT_EQ(reply.size(), 8 + rows.size());
    EXPECT_EQ(statusOf(reply), 0);
    for (std::size_t i = 8; i < reply.size(); i += 4) {
        // Alpha 0 comes back as 0, with all three colour bytes at 255.
        EXPECT_EQ(reply[i], 0);
        EXPECT_EQ(std::uint8_t(reply[i + 1]) & std::uint8_t(reply[i + 2]) & std::uint8_t(reply[i + 3]), 255) << i;
    }
}

TEST(ServiceRenderReply, MissingOrMalformedValuesStillPaint)
{
    const std::string rows = frameRows(16, 12, 255);
    // No text, a text cut off inside a param block, and valid text all paint with status 0.
    for (const std::string& values : {std::string(), std::string("param\n{\n"), kValues}) {
        const std::vector<char> reply =
            render(requestPayload(headerFor(16, 12, int(values.size())), values, rows));
        ASSERT_EQ(reply.size(), 8 + rows.size());
        EXPECT_EQ(statusOf(reply), 0);
    }
}

TEST(ServiceRenderReply, MalformedRequestsAreRefusedWithTheirReason)
{
    const std::string rows = frameRows(3, 2, 255);
    const auto with = [](RenderRequestHeader header, auto change) {
        change(header);
        return header;
    };
    const RenderRequestHeader good = headerFor(3, 2, int(kValues.size()));
    const std::string goodPayload = requestPayload(good, kValues, rows);
    // Trailing blanks leave the values as they are; only the length changes.
    const auto valuesOfLength = [](std::size_t length) {
        // Pads with newlines up to the given length, so the length must be at least
        // kValues.size().
        return kValues + std::string(length - kValues.size(), '\n');
    };
    const std::string longestValues = valuesOfLength(kMaxValuesTextLength);
    const std::string tooLongValues = valuesOfLength(kMaxValuesTextLength + 1);
    // 65536 squared is 2^32 pixels, which overflows 32 bits. INT_MAX sizes or text length go
    // beyond any payload.
    const std::pair<const char*, std::string> cases[] = {
        {"empty payload", ""},
        {"payload under 40 bytes", goodPayload.substr(0, 39)},
        {"negative width", requestPayload(with(good, [](auto& h) { h.width = -3; }), kValues, rows)},
        {"negative height", requestPayload(with(good, [](auto& h) { h.height = -2; }), kValues, rows)},
        {"negative text length", requestPayload(with(good, [](auto& h) { h.textLength = -1; }), kValues, rows)},
        {"bytes per channel 0", requestPayload(with(good, [](auto& h) { h.bytesPerChannel = 0; }), kValues, rows)},
        {"bytes per channel 2",
         requestPayload(with(good, [](auto& h) { h.bytesPerChannel = 2; }), kValues, rows + rows)},
        {"text beyond the payload",
         requestPayload(with(good, [](auto& h) { h.textLength = 4000; }), kValues, rows)},
        {"text length INT_MAX",
         requestPayload(with(good, [](auto& h) { h.textLength = INT_MAX; }), kValues, rows)},
        {"one byte of rows missing", goodPayload.substr(0, goodPayload.size() - 1)},
        {"rows overflowing 32 bits",
         requestPayload(with(good, [](auto& h) { h.width = h.height = 65536; }), kValues, rows)},
        {"largest sizes",
         requestPayload(with(good, [](auto& h) { h.width = h.height = INT_MAX; }), kValues, rows)},
        {"values text too long", requestPayload(headerFor(3, 2, int(tooLongValues.size())), tooLongValues, rows)},
    };
    // No rows: the reason follows the header.
    for (const auto& [what, payload] : cases) {
        const std::vector<char> reply = render(payload);
        ASSERT_GT(reply.size(), 8u) << what;
        EXPECT_EQ(statusOf(reply), kRenderFailedStatus) << what;
        const std::string reason(reply.begin() + 8, reply.end());
        // Only the too-long values text has its own reason; every other case shares the
        // frame-description reason.
        EXPECT_EQ(reason,
                  std::string(what) == "values text too long" ? "the parameter values of the frame cannot be read"
                                                              : "the render request does not describe its frame")
            << what;
    }
    EXPECT_EQ(statusOf(render(goodPayload)), 0);
    // A text of exactly kMaxValuesTextLength is accepted, so the bound is inclusive.
    EXPECT_EQ(statusOf(render(requestPayload(headerFor(3, 2, int(longestValues.size())), longestValues, rows))),
              0);
}

TEST(ServiceRenderReply, HostCodeFourPaintsTheSelectedPreset)
{
    ParamSettings sliders = kDefaultParamSettings;
    sliders[slotOf(ParamRegion)] = 9;
    boost::property_tree::ptree values = valuesTreeOf(sliders);
    auto& selector = values.add_child("param", {});
    selector.put("id", 27);

    const ParamSettings& abstract = Pentimor::Test::kBuiltinPresetTable[0].second;
    const struct {
        int hostCode;
        long long selector;
        const ParamSettings& expected;
    } cases[] = {
        {HostCode_ATve, 3, abstract},   {HostCode_ATve, 2, kDefaultParamSettings}, {HostCode_ATve, 1, sliders},
        {HostCode_ATve, 38, sliders},   {HostCode_ATve, INT_MIN, sliders},         {HostCode_OpenFx, 3, sliders},
        {HostCode_Unknown, 3, sliders},
    };
    // With HostCode_ATve, selector 3 picks the first built-in preset and 2 picks Default, so the
    // preset index is the selector minus 2. Selector 1 and out-of-range values such as 38 (index
    // 36) keep the sent sliders, and other host codes ignore the selector.
    for (const auto& c : cases) {
        selector.put("value", c.selector);
        EXPECT_EQ(renderSettings(values, c.hostCode, presetList()), c.expected) << c.hostCode << " " << c.selector;
    }
}

TEST(ServiceRenderReply, SliderValuesAreHeldToTheirRanges)
{
    const struct {
        std::size_t slot;
        std::int32_t sent;
        std::int32_t painted;
    } cases[] = {
        {slotOf(ParamThicknessStroke), 1000000000, 100},
        {slotOf(ParamDensityHair), 100000, 100},
        {slotOf(ParamFactor), 100000, 10},
        {slotOf(ParamFactor), -7, 1},
        {slotOf(ParamThicknessHair), 0, 10},
        {slotOf(ParamDeformationDetail), INT_MAX, 25},
        {slotOf(ParamRegion), 9, 9},
        {slotOf(ParamSeed), 9999, 9999},
        {slotOf(ParamStrokeSaturation), 40, 40},
    };
    // Each case sends one slider: values that are too high are cut to the maximum, -7 and 0 are
    // raised to the minimum, in-range values pass through, and all other slots stay at their
    // defaults.
    for (const auto& c : cases) {
        ParamSettings sent = kDefaultParamSettings;
        sent[c.slot] = c.sent;
        ParamSettings painted = kDefaultParamSettings;
        painted[c.slot] = c.painted;
        EXPECT_EQ(renderSettings(valuesTreeOf(sent), 0, presetList()), painted) << c.slot << " " << c.sent;
    }
}

}  // namespace
}  // namespace Pentimor
