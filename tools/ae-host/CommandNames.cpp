/*
 * Maps the effect command codes this host sends to short names for its messages. Any other code is
 * shown as 'command' followed by its number, so 99 becomes 'command 99'.
 */
#include "AeHost.h"

namespace Pentimor::AeTestHost {

std::string AeHost::commandName(std::int32_t cmd)
{
    switch (cmd) {
    case PF_Cmd_ABOUT:
        return "ABOUT";
    case PF_Cmd_GLOBAL_SETUP:
        return "GLOBAL_SETUP";
    case PF_Cmd_GLOBAL_SETDOWN:
        return "GLOBAL_SETDOWN";
    case PF_Cmd_PARAMS_SETUP:
        return "PARAMS_SETUP";
    case PF_Cmd_SEQUENCE_SETUP:
        return "SEQUENCE_SETUP";
    case PF_Cmd_SEQUENCE_SETDOWN:
        return "SEQUENCE_SETDOWN";
    case PF_Cmd_DO_DIALOG:
        return "DO_DIALOG";
    case PF_Cmd_FRAME_SETUP:
        return "FRAME_SETUP";
    case PF_Cmd_RENDER:
        return "RENDER";
    case PF_Cmd_FRAME_SETDOWN:
        return "FRAME_SETDOWN";
    case PF_Cmd_USER_CHANGED_PARAM:
        return "USER_CHANGED_PARAM";
    case PF_Cmd_UPDATE_PARAMS_UI:
        return "UPDATE_PARAMS_UI";
    default:
        // Codes not listed above fall through to the numeric form instead of failing.
        return "command " + std::to_string(cmd);
    }
}

}  // namespace Pentimor::AeTestHost
