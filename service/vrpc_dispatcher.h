#pragma once

#include "VRPC/Message.h"

namespace Pentimor {

// The render application's message handler, called on the broker's receiver
// thread for every request of the plug-in. Answers each request it knows with
// exactly one S2M_ message (a render later, from its own thread); any other
// message ends the connection. No exception leaves it.
void vrpc_dispatcher(Orvel::VRPC::Message& message) noexcept;

}  // namespace Pentimor
