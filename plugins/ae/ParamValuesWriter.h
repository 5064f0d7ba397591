#pragma once

#include "plugins/ae/ParamTables.h"

#include "hostapi/ae/ParamDef.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>

namespace Pentimor::AE {

// The parameter values tree of the host's current parameters: one "param"
// entry per host parameter from index 1, in host order, with its id, name,
// flags, type and value. Reads no further than the tables and the host's
// array reach; null definitions, the layer and unknown types give no entry.
boost::property_tree::ptree paramValuesTree(const ParamTables& tables, const PF_ParamDef* const* params,
                                            std::int32_t numParams);

}  // namespace Pentimor::AE
