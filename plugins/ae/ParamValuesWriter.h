#pragma once

#include "plugins/ae/ParamTables.h"

#include "hostapi/ae/ParamDef.h"

#include <cstdint>
#include <string>

namespace Pentimor::AE {

// The parameter values tree of the host's current parameters as INFO text:
// one "param" entry per host parameter from index 1, in host order, with its
// id, name, flags, type and value. Reads no further than the tables and the
// host's array reach; null definitions, the layer and unknown types give no
// entry.
std::string paramValuesText(const ParamTables& tables, const PF_ParamDef* const* params, std::int32_t numParams);

}  // namespace Pentimor::AE
