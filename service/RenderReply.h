#pragma once

#include "service/Preset.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Pentimor {

// Status of an S2M_Rendered reply for a request that was not rendered: the
// plug-ins' code for a render without a usable answer.
constexpr std::int32_t kRenderFailedStatus = 512;

// The slider values a frame is painted with: the values tree's sliders (a
// missing one reads as 0), or, for HostCode_ATve, the settings of the preset
// the selector names when it names one; each held to its slider's range.
ParamSettings renderSettings(const boost::property_tree::ptree& values, int hostCode, const PresetVector& presets);

// The S2M_Rendered payload for an M2S_Render payload: an 8-byte header with
// the status, then the painted rows. A request whose header does not describe
// its payload (negative sizes, rows other than 8-bit, rows beyond the payload),
// a values text longer than kMaxValuesTextLength and a render that runs out
// of memory get the failed reply with its reason. Throws only when not even that 8-byte reply can be allocated.
std::vector<char> renderReplyPayload(const char* payload, std::size_t size, int hostCode,
                                     const PresetVector& presets);

// The reply of a request that was not rendered: the 8-byte header with
// kRenderFailedStatus, then the reason as text (no terminating zero), which
// the plug-ins show the user.
std::vector<char> renderFailedReply(std::string_view reason);

}  // namespace Pentimor
