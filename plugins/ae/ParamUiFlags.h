#pragma once

#include "plugins/common/DescriptionReader.h"

#include <cstdint>

namespace Pentimor::AE {

// The ui_flags a change answer's entry asks for: its "disabled" and "hidden"
// set or clear the disabled and invisible bits; an absent key keeps its bit.
std::int32_t updatedUiFlags(std::int32_t uiFlags, const Pentimor::Plugins::ParamEntry& entry);

}  // namespace Pentimor::AE
