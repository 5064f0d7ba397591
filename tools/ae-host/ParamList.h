#pragma once

#include "HostParameters.h"

#include <string>

namespace Pentimor::AeTestHost {

// One line per parameter the plug-in added: host index, id, name, kind,
// range and default, as the host holds them.
std::string aeParamListing(const HostParameters& parameters);

}  // namespace Pentimor::AeTestHost
