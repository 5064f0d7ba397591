/*
 * Maps the host's four-character application id to the render application's host code by looking
 * it up in a table of four known ids.
 */
#include "plugins/ae/HostCode.h"

#include "VRPC/FourCharCode.h"
#include "VRPC/Message.h"
#include "VRPC/ThunkLog.h"

#include <array>

namespace Pentimor::AE {
namespace {

namespace VRPC = Orvel::VRPC;

constexpr std::uint32_t fourCharCode(const char (&text)[5])
{
    // Packs the characters with the first one in the top byte: "FXTC" puts 'F' in the highest
    // byte.
    return std::uint32_t(std::uint8_t(text[0])) << 24 | std::uint32_t(std::uint8_t(text[1])) << 16
        | std::uint32_t(std::uint8_t(text[2])) << 8 | std::uint32_t(std::uint8_t(text[3]));
}

constexpr std::uint32_t reversedBytes(std::uint32_t code)
{
    // Swaps all four bytes, turning 0x11223344 into 0x44332211, so an id read in the other byte
    // order still matches.
    return (code >> 24) | (code >> 8 & 0xFF00u) | (code << 8 & 0xFF0000u) | (code << 24);
}

struct KnownHost {
    std::uint32_t applId;
    VRPC::HostCode code;
};

constexpr std::array<KnownHost, 4> knownHosts {{
    {fourCharCode("FXTC"), VRPC::HostCode_AfterEffects},
    {fourCharCode("PrMr"), VRPC::HostCode_PremierePro},
    {fourCharCode("OpFX"), VRPC::HostCode_OpenFx},
    {fourCharCode("ATve"), VRPC::HostCode_ATve},
}};

}  // namespace

std::int32_t hostCode(std::int32_t applId)
{
    // Compared as unsigned, so an id with its top bit set still matches the packed table values.
    const auto id = static_cast<std::uint32_t>(applId);
    for (const KnownHost& host : knownHosts)
        if (id == host.applId || id == reversedBytes(host.applId))
            return host.code;
    VRPC::thunkLog("Unknown Host ID: %s\n", VRPC::fourCharCodeText(id).c_str());
    return VRPC::HostCode_Unknown;
}

}  // namespace Pentimor::AE
