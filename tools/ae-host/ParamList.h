#pragma once

#include "HostParameters.h"

#include <string>

// One line per parameter the plug-in added: host index, id, name, kind,
// range and default, as the host holds them.
std::string aeParamListing(const HostParameters& parameters);
