#pragma once

#include <cstdint>

namespace Pentimor::AE {

// The host code that M2S_ParamsSetup carries for the host's four-character
// application id, recognised in either byte order: 1 After Effects ("FXTC"),
// 2 Premiere Pro ("PrMr"), 3 "OpFX", 4 "ATve"; 0 and an "Unknown Host ID"
// log line for any other id.
std::int32_t hostCode(std::int32_t applId);

}  // namespace Pentimor::AE
