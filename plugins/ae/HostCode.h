#pragma once

#include <cstdint>

namespace Pentimor::AE {

// The host code (Orvel::VRPC::HostCode) that M2S_ParamsSetup carries for the
// host's four-character application id, recognised in either byte order:
// "FXTC", "PrMr", "OpFX" and "ATve"; HostCode_Unknown and an "Unknown Host
// ID" log line for any other id.
std::int32_t hostCode(std::int32_t applId);

}  // namespace Pentimor::AE
