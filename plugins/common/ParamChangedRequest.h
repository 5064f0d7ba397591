#pragma once

#include "VRPC/PayloadLayouts.h"

#include <string>
#include <vector>

namespace Pentimor::Plugins {

// The payload of an M2S_ParamChanged request: the 12-byte header, then the
// values text.
std::vector<char> paramChangedPayload(const Orvel::VRPC::ParamChangedHeader& header,
                                      const std::string& valuesText);

}  // namespace Pentimor::Plugins
