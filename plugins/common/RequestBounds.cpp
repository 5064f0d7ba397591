/*
 * Picks how long to wait for each request's answer. Most types get fixed bounds; a render gets
 * either the environment variable's bound or one that grows with the pixel count, held to the
 * clock's longest wait.
 */
#include "plugins/common/RequestBounds.h"

#include "VRPC/CountedWait.h"
#include "VRPC/Message.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/ThunkLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace Pentimor::Plugins {

namespace VRPC = Orvel::VRPC;

namespace {

constexpr std::chrono::seconds kRenderBase {60};
constexpr std::chrono::seconds kRenderPerMillionPixels {60};
constexpr std::int64_t kMillion = 1000000;

// The clock counts waits in milliseconds up to kLongestWaitBound.
std::chrono::seconds heldToTheClock(std::chrono::seconds bound)
{
    return std::min(bound, VRPC::kLongestWaitBound);
}

std::optional<std::chrono::seconds> renderBoundFromEnvironment()
{
    const char* text = std::getenv(kRenderTimeoutVariable);
    // When the variable is unset or empty, the computed bound is used and nothing is logged.
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    // errno is cleared first, so an ERANGE below can only come from this strtoll.
    errno = 0;
    const long long seconds = std::strtoll(text, &end, 10);
    // Trailing text such as "10s", no digits, zero and negative numbers are all rejected.
    if (end == text || *end != '\0' || seconds <= 0) {
        VRPC::thunkLog("%s=%s is not a number of seconds above 0; ignored\n", kRenderTimeoutVariable, text);
        return std::nullopt;
    }
    // strtoll saturates a number beyond its range (ERANGE), which is beyond the clock's too.
    if (errno == ERANGE || std::chrono::seconds(seconds) > VRPC::kLongestWaitBound) {
        VRPC::thunkLog("%s=%s is more than the clock can count; taken as %lld s\n", kRenderTimeoutVariable, text,
                       static_cast<long long>(VRPC::kLongestWaitBound.count()));
        return VRPC::kLongestWaitBound;
    }
    return std::chrono::seconds(seconds);
}

}  // namespace

std::chrono::seconds renderBound(std::int32_t width, std::int32_t height)
{
    if (const std::optional<std::chrono::seconds> chosen = renderBoundFromEnvironment())
        return *chosen;
    // A negative size counts as 0, leaving the 60 s base alone.
    const std::int64_t pixels = std::int64_t(width > 0 ? width : 0) * std::int64_t(height > 0 ? height : 0);
    // Rounds up to started millions: 1920 × 1080 = 2,073,600 pixels give 3, so the bound is 60 +
    // 180 = 240 s.
    const std::int64_t millions = (pixels + kMillion - 1) / kMillion;
    return heldToTheClock(kRenderBase + kRenderPerMillionPixels * millions);
}

std::chrono::seconds requestBound(std::int32_t type, const void* payload, std::size_t length)
{
    switch (type) {
    case VRPC::M2S_Handshake:
        return kHandshakeBound;
    case VRPC::M2S_DoDialog:
        return kDialogBound;
    case VRPC::M2S_Render: {
        VRPC::RenderRequestHeader header {};
        // A missing or short payload leaves width and height 0, so the bound is the base alone
        // unless the variable sets one.
        if (payload && length >= sizeof header)
            std::memcpy(&header, payload, sizeof header);
        return renderBound(header.width, header.height);
    }
    default:
        return kParameterBound;
    }
}

}  // namespace Pentimor::Plugins
