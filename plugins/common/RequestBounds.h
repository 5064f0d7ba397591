#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace Pentimor::Plugins {

// How long a master waits for the render application's answer to each
// request, counted from the moment the request is in the channel, and only
// while the master's process runs (a host suspended at the terminal spends
// nothing). A render counts from its turn: while frames sent before it on the
// connection wait for their answers, its own time does not run. An
// application that is alive but has not answered by then is taken for hung.

// The handshake: the application starts its GUI library first.
constexpr std::chrono::seconds kHandshakeBound {30};

// Parameter set-up, edits and the user-interface update: the application
// answers them on its receiver thread within milliseconds.
constexpr std::chrono::seconds kParameterBound {20};

// The About box is the user's to close.
constexpr std::chrono::minutes kDialogBound {30};

// The environment variable that replaces the render bound, in whole seconds.
constexpr const char* kRenderTimeoutVariable = "PENTIMOR_RENDER_TIMEOUT";

// A render: 60 s plus 60 s for every started million pixels of the frame,
// so a 3840 x 2160 frame (9 started millions) may take 10 minutes; what the
// environment variable PENTIMOR_RENDER_TIMEOUT says instead when it holds a
// whole number of seconds above 0. A bound beyond what the clock can count
// (Orvel::VRPC::kLongestWaitBound, about 292 years) is taken as that, with a
// log line when the variable asked for it.
std::chrono::seconds renderBound(std::int32_t width, std::int32_t height);

// The bound of a request by its type; a render's from the frame size in its
// payload's header.
std::chrono::seconds requestBound(std::int32_t type, const void* payload, std::size_t length);

}  // namespace Pentimor::Plugins
