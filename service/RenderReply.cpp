/*
 * Turns an M2S_Render payload into the S2M_Rendered payload. renderReplyPayload checks the header
 * with validRequestHeader. paint then reads the values text, derives the slider values through
 * renderSettings, maps them to filter settings and runs FilterCore from the source rows into a
 * zeroed reply buffer. Each failure caught here becomes a failed reply from renderFailedReply,
 * which carries the reason as text.
 */
#include "service/RenderReply.h"

#include "filter/FilterCore.h"
#include "service/FilterSettingsMapping.h"
#include "service/PresetSelector.h"
#include "service/SliderRanges.h"
#include "service/ValuesText.h"
#include "service/ValuesTree.h"
#include "VRPC/Message.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/ThunkLog.h"

#include <cstring>
#include <new>
#include <optional>
#include <string>

namespace Pentimor {

using Orvel::VRPC::RenderReplyHeader;
using Orvel::VRPC::RenderRequestHeader;

namespace {

constexpr std::size_t kBytesPerPixel = 4;

// The header when it describes its payload: sizes not negative, 8-bit rows,
// and the values text and every row within the payload (checked in 64 bits).
std::optional<RenderRequestHeader> validRequestHeader(const char* payload, std::size_t size)
{
    if (size < sizeof(RenderRequestHeader))
        return std::nullopt;
    RenderRequestHeader header;
    // memcpy reads the header whatever the payload's alignment.
    std::memcpy(&header, payload, sizeof header);
    if (header.width < 0 || header.height < 0 || header.textLength < 0 || header.bytesPerChannel != 1)
        return std::nullopt;
    const std::uint64_t afterHeader = size - sizeof header;
    if (std::uint64_t(header.textLength) > afterHeader)
        return std::nullopt;
    // Width and height are below 2^31, so their product fits in 64 bits, and dividing the space
    // left rather than multiplying by 4 keeps the check from overflowing. Example: 1000 bytes
    // after the header with 200 of text leave room for 200 pixels, so 10x20 passes and 15x15
    // fails. Trailing bytes after the rows are allowed.
    const std::uint64_t pixels = std::uint64_t(header.width) * std::uint64_t(header.height);
    if (pixels > (afterHeader - std::uint64_t(header.textLength)) / kBytesPerPixel)
        return std::nullopt;
    return header;
}

std::vector<char> paint(const char* payload, const RenderRequestHeader& header, int hostCode,
                        const PresetVector& presets)
{
    const std::string text(payload + sizeof header, std::size_t(header.textLength));
    Orvel::VRPC::thunkLogDebug("vrpc_renderer() prm_str %d chars\nsize %dx%d sample (%d/%d,%d/%d)\n",
                               header.textLength, header.width, header.height, header.sampleXNumerator,
                               int(header.sampleXDenominator), header.sampleYNumerator,
                               int(header.sampleYDenominator));
    Orvel::VRPC::thunkLogDebug("params:\n%s\n", text.c_str());

    const std::optional<boost::property_tree::ptree> values = readValuesText(text, "vrpc_renderer()");
    if (!values)
        return renderFailedReply("the parameter values of the frame cannot be read");
    const FilterSettings filterSettings = mapFilterSettings(renderSettings(*values, hostCode, presets));

    // Rows are packed with no padding, width * 4 bytes each, in both source and reply, so one
    // stride serves both.
    const std::size_t rowBytes = std::size_t(header.width) * kBytesPerPixel;
    const std::size_t rowsBytes = rowBytes * std::size_t(header.height);
    // The reply header stays all zero.
    std::vector<char> reply(sizeof(RenderReplyHeader) + rowsBytes, 0);
    // A frame with zero width or height is answered with the header alone.
    if (rowsBytes > 0) {
        const std::int32_t dims[2] = {header.width, header.height};
        const auto* src = reinterpret_cast<const std::uint8_t*>(payload + sizeof header + text.size());
        auto* dst = reinterpret_cast<std::uint8_t*>(reply.data() + sizeof(RenderReplyHeader));
        FilterCore(dims, src, std::int32_t(rowBytes), dst, std::int32_t(rowBytes), 0, &filterSettings);
    }
    return reply;
}

}  // namespace

ParamSettings renderSettings(const boost::property_tree::ptree& values, int hostCode, const PresetVector& presets)
{
    ParamSettings settings = kDefaultParamSettings;
    readParamSettings(settings, values);
    if (hostCode == Orvel::VRPC::HostCode_ATve) {
        if (const auto index = presetIndexOfSelector(getIntValue(values), presets))
            settings = presets[*index].settings;
    }
    // Clamping comes after the preset is applied, so preset values are held to the ranges too.
    holdToSliderRanges(settings);
    return settings;
}

std::vector<char> renderFailedReply(std::string_view reason)
{
    RenderReplyHeader header {};
    header.status = kRenderFailedStatus;
    std::vector<char> reply(sizeof header + reason.size());
    std::memcpy(reply.data(), &header, sizeof header);
    // There is no terminating zero; the reply size marks where the reason ends.
    reason.copy(reply.data() + sizeof header, reason.size());
    return reply;
}

std::vector<char> renderReplyPayload(const char* payload, std::size_t size, int hostCode,
                                     const PresetVector& presets)
{
    const std::optional<RenderRequestHeader> header = validRequestHeader(payload, size);
    if (!header) {
        Orvel::VRPC::thunkLog("vrpc_renderer() -- malformed request of %zu bytes, not rendered\n", size);
        return renderFailedReply("the render request does not describe its frame");
    }
    try {
        return paint(payload, *header, hostCode, presets);
    } catch (const std::bad_alloc&) {
        Orvel::VRPC::thunkLog("vrpc_renderer() -- render failed: out of memory\n");
        return renderFailedReply("not enough memory to paint the frame");
    } catch (const std::exception& error) {
        Orvel::VRPC::thunkLog("vrpc_renderer() -- render failed: %s\n", error.what());
        return renderFailedReply(std::string("painting failed: ") + error.what());
    }
}

}  // namespace Pentimor
