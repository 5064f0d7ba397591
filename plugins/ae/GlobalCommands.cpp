#include "plugins/ae/Commands.h"

#include "plugins/ae/Connection.h"
#include "plugins/ae/GlobalData.h"
#include "plugins/ae/ProductIdentity.h"

#include "VRPC/Message.h"
#include "VRPC/ThunkLog.h"

#include <stdexcept>
#include <string>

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
    if (!AEPlugin::initConnection(context))
        throw ConnectionFailed(connectionFailure());
    return PF_Err_NONE;
}

void CmdGlobalSetdown(CommandContext& context)
{
    doneConnection(context);
    if (context.in_data && context.in_data->global_data)
        context.suites.disposeHandle(context.in_data->global_data);
}

void CmdDoDialog(CommandContext& context)
{
    // Returns when the render application has closed its About box, or when
    // the host gives the wait up; an answer with a text says why it could not
    // show it.
    const Orvel::VRPC::Message answer = cancellableRequest(context, Orvel::VRPC::M2S_DoDialog, nullptr, 0);
    if (answer.type == Orvel::VRPC::S2M_Ok && !answer.payload.empty())
        throw std::runtime_error(std::string(answer.payload.begin(), answer.payload.end()));
}

}  // namespace Pentimor::AE
