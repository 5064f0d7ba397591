#pragma once

#include <cstdint>

namespace Pentimor {

// The host code the plug-in sent with its last M2S_ParamsSetup (1 After
// Effects, 2 Premiere Pro, 3 OpenFX, 4 "ATve", 0 unknown; initially 0).
// Written by the receiver thread, read by render threads.
std::int32_t hostCode();
void setHostCode(std::int32_t code);

}  // namespace Pentimor
