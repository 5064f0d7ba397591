/*
 * Maps each host command to its handler and turns a HostError thrown by any of them into the
 * returned error code; a command it does not know succeeds without doing anything.
 */
#include "plugins/ae/Commands.h"

#include "plugins/ae/HostError.h"
#include "plugins/ae/ProductIdentity.h"

namespace Pentimor::AE {

PF_Err dispatchCommand(CommandContext& context, std::int32_t cmd)
{
    try {
        switch (cmd) {
        case PF_Cmd_ABOUT:
            // The about text goes into out_data's return_msg through the host's ANSI suite.
            context.suites.formatAbout(context.out_data->return_msg, kProductName, kVersionText);
            return PF_Err_NONE;
        case PF_Cmd_GLOBAL_SETUP:
            return CmdGlobalSetup(context);
        case PF_Cmd_GLOBAL_SETDOWN:
            CmdGlobalSetdown(context);
            return PF_Err_NONE;
        case PF_Cmd_PARAMS_SETUP:
            return CmdParamsSetup(context);
        case PF_Cmd_DO_DIALOG:
            CmdDoDialog(context);
            return PF_Err_NONE;
        case PF_Cmd_RENDER:
            return CmdRender(context);
        case PF_Cmd_USER_CHANGED_PARAM:
            CmdParamChanged(context);
            return PF_Err_NONE;
        case PF_Cmd_UPDATE_PARAMS_UI:
            CmdUserChangedParam(context);
            return PF_Err_NONE;
        default:
            return PF_Err_NONE;
        }
    } catch (const HostError& error) {
        // A HostError carries a code the host itself caused, so it is returned as it is.
        return error.code;
    }
}

}  // namespace Pentimor::AE
