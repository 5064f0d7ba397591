#include "plugins/ae/Commands.h"

#include "plugins/ae/Connection.h"
#include "plugins/ae/GlobalData.h"
#include "plugins/ae/ProductIdentity.h"

#include "VRPC/Message.h"
#include "VRPC/ThunkLog.h"

namespace Pentimor::AE {

PF_Err CmdGlobalSetup(CommandContext& context)
{
    context.out_data->my_version = kMyVersion;
    const PF_Err error = initGlobalData(context);
    if (error != PF_Err_NONE) {
        Orvel::VRPC::thunkLog("CmdGlobalSetup(): initGlobalData() failed\n");
        return error;
    }
    // A dialog, and no deep colour: the render application paints 8-bit rows.
    context.out_data->out_flags = PF_OutFlag_I_DO_DIALOG;
    return AEPlugin::initConnection(context) ? PF_Err_NONE : PF_Err_INTERNAL_STRUCT_DAMAGED;
}

void CmdGlobalSetdown(CommandContext& context)
{
    doneConnection(context);
    if (context.in_data && context.in_data->global_data)
        context.suites.disposeHandle(context.in_data->global_data);
}

void CmdDoDialog(CommandContext&)
{
    // Returns when the render application has closed its About box.
    masterBroker().sendSync(Orvel::VRPC::M2S_DoDialog, nullptr, 0, 0);
}

}  // namespace Pentimor::AE
