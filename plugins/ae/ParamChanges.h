#pragma once

#include "plugins/ae/ParamTables.h"

#include "hostapi/ae/ParamDef.h"

#include "plugins/common/DescriptionReader.h"

#include <cstdint>
#include <vector>

namespace Pentimor::AE {

// Applies one entry of a change answer to the host parameter it names: the
// value is set when "force" is true or the new value differs from the
// current one (sliders and angles by more than 0.0001), and the definition's
// change flag tells the host to take it. A value the parameter cannot hold
// (not a number, an angle beyond the fixed point range, a popup value that is
// no choice) is not applied and is logged. True when a value was set.
bool applyChange(const Pentimor::Plugins::ParamEntry& entry, PF_ParamDef& def);

// Applies every entry of a change answer to the host parameter whose table
// entry carries its "id"; ids no usable host parameter carries are skipped.
void applyChanges(const std::vector<Pentimor::Plugins::ParamEntry>& changes, const ParamTables& tables,
                  PF_ParamDef* const* params, std::int32_t numParams);

}  // namespace Pentimor::AE
