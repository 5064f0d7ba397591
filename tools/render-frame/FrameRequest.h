#pragma once

#include "tools/host-support/FrameImage.h"

#include "plugins/common/RenderRequestWriter.h"
#include "VRPC/Message.h"

#include <string>

namespace Pentimor::RenderFrame {

// The M2S_Render request of a picture frame (8-bit A, R, G, B rows, full
// resolution). Throws std::runtime_error naming the frame's size and the
// limit when it does not fit into one VRPC message.
Pentimor::Plugins::RenderRequestWriter frameRequest(const HostSupport::FrameImage& frame,
                                                    const std::string& valuesText);

// The painted frame of the answer to a frame of this size. Throws
// std::runtime_error saying why when the answer is missing, of another type,
// reports a failure (with the application's reason) or is too short.
HostSupport::FrameImage paintedFrame(const Orvel::VRPC::Message& reply, int width, int height);

}  // namespace Pentimor::RenderFrame
