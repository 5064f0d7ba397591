#pragma once

#include "VRPC/PayloadLayouts.h"

#include <string>
#include <vector>

namespace Orvel::Plugins {

// The payload of an M2S_ParamChanged request: the 12-byte header, then the
// values text.
std::vector<char> paramChangedPayload(const VRPC::ParamChangedHeader& header, const std::string& valuesText);

}  // namespace Orvel::Plugins
