#pragma once

#include <string>

namespace Pentimor::OFX {

// The product's full name, with the maker's name in front.
constexpr const char* kFullProductName = "ORVEL Pentimor Video";

// The full name without its leading "ORVEL ": "Pentimor Video".
std::string productName();

// The plug-in identifier: "com.orvel." followed by the product name in lower
// case without blanks.
const std::string& pluginIdentifier();

}  // namespace Pentimor::OFX
