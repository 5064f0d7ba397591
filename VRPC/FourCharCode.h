#pragma once

#include <cstdint>
#include <string>

namespace Orvel::VRPC {

// A four-character code as text ("FXTC"), most significant byte first; a code
// with a byte below ' ' is written as "0x%08X".
std::string fourCharCodeText(std::uint32_t code);

}  // namespace Orvel::VRPC
