#pragma once

#include "VRPC/Message.h"

namespace Pentimor::AE {

// The Master broker's handler for messages that answer no waiting request.
void masterDispatch(Orvel::VRPC::Message& message);

}  // namespace Pentimor::AE
