#pragma once

#include "FrameImage.h"

#include "VRPC/Message.h"

#include <optional>
#include <string>
#include <vector>

// The M2S_Render payload of a frame of 8-bit A, R, G, B rows: the 40-byte
// header, the values text, the rows. Throws std::runtime_error with a message
// naming the frame's size and the limit when the payload would not fit into
// one VRPC message.
std::vector<char> renderRequestPayload(const FrameImage& frame, const std::string& valuesText);

// The painted frame of an S2M_Rendered reply for a frame of this size; none
// when the reply is of another type, reports a failure or is too short.
std::optional<FrameImage> renderedFrame(const Orvel::VRPC::Message& reply, int width, int height);
