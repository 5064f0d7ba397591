#pragma once

#include "plugins/ae/HostSuites.h"

#include "hostapi/ae/Effect.h"

namespace Pentimor::AE {

// Everything one call of the entry point hands its handlers: the host's
// suites (released when the call returns) and the records as the host passed
// them.
struct CommandContext {
    HostSuites suites;
    PF_InData* in_data;
    PF_OutData* out_data;
    PF_ParamDef** params;
    PF_LayerDef* output;
    void* extra;
};

// The global data handle of the command: the one the host hands back in
// in_data, else the one set in out_data during this command.
PF_Handle globalDataHandle(const CommandContext& context);

}  // namespace Pentimor::AE
