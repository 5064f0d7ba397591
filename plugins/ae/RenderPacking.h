#pragma once

#include "plugins/common/PlainRows.h"
#include "plugins/common/RenderRequestWriter.h"

#include "VRPC/Message.h"
#include "VRPC/PayloadLayouts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pentimor::AE {

// The M2S_Render payload of 8-bit host rows: the header, the values text and
// the rows without gaps. A payload above what one message carries is refused
// before anything is allocated, with the sender's own error text, so the
// host shows the user what the broker would say.
Pentimor::Plugins::RenderRequestWriter renderRequest(const Orvel::VRPC::RenderRequestHeader& header,
                                                     const std::string& text,
                                                     const Pentimor::Plugins::ConstRows& rows);

// Copies the painted rows of the answer into the host's output rows (of the
// request's size) and returns 0. An answer that reports a failure, or a
// missing, foreign or short one, writes nothing and throws
// std::runtime_error saying why (the application's reason when it gave one),
// which the command reports as its failure.
std::int32_t copyRenderedRows(const Orvel::VRPC::Message& reply, const Pentimor::Plugins::Rows& output);

}  // namespace Pentimor::AE
