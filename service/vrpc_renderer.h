#pragma once

#include "VRPC/Message.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Pentimor {

// The body of one render thread: paints the frame of an M2S_Render request and
// answers it with S2M_Rendered on the current broker. Owns the request. No
// exception leaves it: a frame that cannot be painted is answered with the
// failure status and no rows.
void vrpc_renderer(std::unique_ptr<Orvel::VRPC::Message> request) noexcept;

// Queues an M2S_Render request for a render thread (RenderQueue): painted by
// vrpc_renderer in its turn, at most as many at once as the process may use
// cores; a request whose turn comes after the connection has ended is dropped
// unpainted, as its answer would be. Throws when the request cannot be queued.
void queueRender(std::unique_ptr<Orvel::VRPC::Message> request);

// Answers a render request that will not be painted: the failure status and
// the reason, no rows.
void answerRenderFailed(std::uint64_t replyTo, std::string_view reason) noexcept;

}  // namespace Pentimor
