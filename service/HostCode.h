#pragma once

#include <cstdint>

namespace Pentimor {

// The host code (Orvel::VRPC::HostCode) the plug-in sent with its last
// M2S_ParamsSetup; HostCode_Unknown until then. Written by the receiver
// thread, read by render threads.
std::int32_t hostCode();
void setHostCode(std::int32_t code);

}  // namespace Pentimor
