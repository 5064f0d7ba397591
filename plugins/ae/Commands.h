#pragma once

#include "plugins/ae/CommandContext.h"

#include <cstdint>
#include <string>

// The command handlers; each runs inside the entry point with the command's
// context and may throw (HostError for a refused suite, std::exception for
// everything else).
namespace Pentimor::AE {

// The command switch: the handler's result, 0 for commands without one.
PF_Err dispatchCommand(CommandContext& context, std::int32_t cmd);

PF_Err CmdGlobalSetup(CommandContext& context);
void CmdGlobalSetdown(CommandContext& context);
void CmdDoDialog(CommandContext& context);

PF_Err CmdParamsSetup(CommandContext& context);
// Rebuilds the parameter id table from the render application's description
// when it is empty (a process that renders without having set parameters up).
void ensureParamIds(CommandContext& context);
// The values tree of the command's host parameters as INFO text.
std::string writeParamValues(CommandContext& context);
void CmdParamChanged(CommandContext& context);
void CmdUserChangedParam(CommandContext& context);

PF_Err CmdRender(CommandContext& context);

}  // namespace Pentimor::AE
