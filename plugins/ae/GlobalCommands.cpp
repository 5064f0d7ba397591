#include "plugins/ae/Commands.h"

#include "plugins/ae/Connection.h"
#include "plugins/ae/GlobalData.h"
#include "plugins/ae/ProductIdentity.h"

#include "VRPC/Message.h"
#include "VRPC/ThunkLog.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Pentimor::AE {

namespace {

PF_Err setUpGlobally(CommandContext& context)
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

// The host sends no set-down after a failed global set-up, so what the set-up
// allocated goes now: the global data handle it handed out, and a broker
// that no application uses.
void releaseFailedSetUp(CommandContext& context)
{
    releaseUnusedBroker();
    if (const PF_Handle handle = std::exchange(context.out_data->global_data, nullptr))
        context.suites.disposeHandle(handle);
}

}  // namespace

PF_Err CmdGlobalSetup(CommandContext& context)
{
    PF_Err error = PF_Err_NONE;
    try {
        error = setUpGlobally(context);
    } catch (...) {
        releaseFailedSetUp(context);
        throw;
    }
    if (error != PF_Err_NONE)
        releaseFailedSetUp(context);
    return error;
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
    const Orvel::VRPC::Message answer = request(context, Orvel::VRPC::M2S_DoDialog, nullptr, 0);
    if (answer.type == Orvel::VRPC::S2M_Ok && !answer.payload.empty())
        throw std::runtime_error(std::string(answer.payload.begin(), answer.payload.end()));
}

}  // namespace Pentimor::AE
