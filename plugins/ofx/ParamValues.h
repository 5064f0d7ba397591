#pragma once

#include "plugins/ofx/HostSuites.h"

#include <optional>
#include <string>

namespace Pentimor::OFX {

// The values tree of every value parameter as INFO text: the current values
// when `time` is none, otherwise the values at that time (any time, negative
// ones included). A parameter the host does not know is left out; one whose
// value cannot be read gets an entry with its id only. None when the host
// refuses the instance's parameter set.
std::optional<std::string> collectParamValues(const HostSuites& suites, OfxImageEffectHandle effect,
                                              const std::optional<OfxTime>& time);

}  // namespace Pentimor::OFX
