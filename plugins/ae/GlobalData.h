#pragma once

#include "plugins/ae/CommandContext.h"

#include <cstdint>

namespace Pentimor::AE {

// The 16 bytes behind the global data handle the plug-in gives the host.
struct AEGlobalData {
    std::uint8_t registered;  // 1 when registered with AEGP
    std::uint8_t padding[3];
    std::int32_t pluginId;  // AEGP plug-in id; 0 when not registered
    std::uint8_t zero[8];
};
static_assert(sizeof(AEGlobalData) == 16);

// Allocates and fills the global data block unless the host already holds
// one (handed back in in_data, or set in out_data during this command), and
// ends a broker left from an attempt that set up no connection. 0 or the
// error of the AEGP registration.
PF_Err initGlobalData(CommandContext& context);

}  // namespace Pentimor::AE
