/*
 * Holds the module's exported entry point. Each host call is logged, recorded in the statemap
 * while it runs, and checked for the records its command needs. A command that needs a running
 * render application gets one before it is dispatched. Failures become host error codes: HostError
 * codes pass through unchanged, connection and request failures alert only on their first report,
 * and any other exception alerts each time. Nothing thrown escapes to the host.
 */
#include "plugins/ae/CommandContext.h"
#include "plugins/ae/CommandFailure.h"
#include "plugins/ae/CommandRecords.h"
#include "plugins/ae/Commands.h"
#include "plugins/ae/Connection.h"
#include "plugins/ae/HostError.h"
#include "plugins/ae/ProductIdentity.h"
#include "plugins/ae/Statemap.h"

#include "plugins/common/MasterConnection.h"

#include "VRPC/MacCommon.h"
#include "VRPC/ThunkLog.h"

namespace Pentimor::AE {
namespace {

namespace VRPC = Orvel::VRPC;

// Records the thread's command in the statemap for the scope of the call.
class StatemapScope {
public:
    // Entering in the constructor and leaving in the destructor keeps the pair matched even when
    // the command throws.
    explicit StatemapScope(std::int32_t cmd)
        : cmd_(cmd)
    {
        statemapEnter(cmd_);
    }
    ~StatemapScope() { statemapLeave(cmd_); }
    StatemapScope(const StatemapScope&) = delete;
    StatemapScope& operator=(const StatemapScope&) = delete;

private:
    std::int32_t cmd_;
};

// The set-downs only let go of what the plug-in holds: an application that
// has ended is not replaced for them.
bool needsRunningChild(std::int32_t cmd)
{
    // Global set-up is excluded as well because it sets up the connection itself; the set-downs
    // only release what is held.
    return cmd != PF_Cmd_GLOBAL_SETUP && cmd != PF_Cmd_GLOBAL_SETDOWN && cmd != PF_Cmd_FRAME_SETDOWN
        && cmd != PF_Cmd_SEQUENCE_SETDOWN;
}

PF_Err runCommand(CommandContext& context, std::int32_t cmd)
{
    // A command sent without a record it needs is refused before any connection is set up, with
    // the error missingRecord chose.
    if (const std::optional<MissingRecord> missing = missingRecord(cmd, context)) {
        VRPC::thunkLog("EntryPointFunc(): cmd = %d refused: the host passed no %s\n", cmd, missing->what);
        return missing->error;
    }
    try {
        // initConnection is called here only when the application has ended; a false result means
        // a cached failure, which is thrown with its reason.
        if (needsRunningChild(cmd) && !VRPC::childIsRunning()) {
            VRPC::thunkLog("Called cmd: %d, child is not running.", cmd);
            if (!AEPlugin::initConnection(context))
                throw ConnectionFailed(connectionFailure());
        }
        return dispatchCommand(context, cmd);
    } catch (const HostError& error) {
        return error.code;
    } catch (const ConnectionFailed& error) {
        // claimFailureAlert lets only the first report of one cached failure show an alert.
        return reportCommandFailure(context.out_data, error.what(), claimFailureAlert());
    } catch (const Plugins::RequestFailed& error) {
        // One end of the application is alerted once, however many commands it fails.
        return reportCommandFailure(context.out_data, error.what(), !error.repeated());
    } catch (const std::exception& error) {
        return reportCommandFailure(context.out_data, error.what(), true);
    }
}

PF_Err entry(std::int32_t cmd, PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[],
             PF_LayerDef* output, void* extra)
{
    VRPC::setLogTag('M');
    VRPC::initThunkLog();
    const std::string thread = threadIdText();
    VRPC::thunkLogDebug("%s EntryPointFunc, cmd = %d thread = %s...\n", kEffectName, cmd, thread.c_str());
    PF_Err result = PF_Err_NONE;
    {
        // The scope closes before the done line, so the statemap is left and HostSuites releases
        // its suites first.
        const StatemapScope statemap(cmd);
        CommandContext context {
            HostSuites(in_data ? in_data->pica_basicP : nullptr), in_data, out_data, params, output, extra};
        result = runCommand(context, cmd);
    }
    VRPC::thunkLogDebug("%s EntryPointFunc, cmd = %d thread = %s - done\n", kEffectName, cmd, thread.c_str());
    return result;
}

}  // namespace
}  // namespace Pentimor::AE

// The one symbol the module exports. Nothing thrown inside leaves it.
extern "C" __attribute__((visibility("default"))) PF_Err EntryPointFunc(std::int32_t cmd, PF_InData* in_data,
                                                                        PF_OutData* out_data,
                                                                        PF_ParamDef* params[], PF_LayerDef* output,
                                                                        void* extra)
{
    try {
        return Pentimor::AE::entry(cmd, in_data, out_data, params, output, extra);
    } catch (const std::exception& error) {
        return Pentimor::AE::reportCommandFailure(out_data, error.what(), true);
    } catch (...) {
        return Pentimor::AE::reportCommandFailure(out_data, "unknown error", true);
    }
}
