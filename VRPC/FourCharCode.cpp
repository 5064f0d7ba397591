/*
 * Turns a 32-bit code into four characters, high byte first.
 */
#include "VRPC/FourCharCode.h"

#include <cstdio>

namespace Orvel::VRPC {

std::string fourCharCodeText(std::uint32_t code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto byte = static_cast<unsigned char>(code >> shift);
        // One control byte makes the whole code hex: 0x46585443 gives "FXTC", 0x00000001 gives
        // "0x00000001".
        if (byte < ' ') {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
            return hex;
        }
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

}  // namespace Orvel::VRPC
