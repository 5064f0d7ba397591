#pragma once

#include <string>

namespace Orvel {

// "<processor>, cores: <C>[ [<P>]], Instructions Set: <best set>" from cpuinfo,
// or "UNKNOWN"; computed on the first call.
const std::string& systemInfoLine();

}  // namespace Orvel
