#include "plugins/ae/Connection.h"

#include "plugins/ae/GlobalData.h"
#include "plugins/ae/HostCode.h"
#include "plugins/ae/HostError.h"
#include "plugins/ae/ProductIdentity.h"

#include "plugins/common/BundledApplication.h"
#include "plugins/common/MasterConnection.h"

#include "VRPC/Bundle.h"
#include "VRPC/MacCommon.h"
#include "VRPC/SharedName.h"

namespace Pentimor::AE {

ConnectionFailed::ConnectionFailed(const std::string& reason)
    : std::runtime_error(reason.empty() ? "Re-init connection failed" : "Re-init connection failed: " + reason)
{
}
namespace {

namespace VRPC = Orvel::VRPC;

// Idle: nothing set up yet. Starting: a set-up began but cached nothing (it
// threw); a broker may be held. SetUp: the result is cached. Ended: the
// connection was ended and nothing has started since.
enum class State { Idle, Starting, SetUp, Ended };

struct ConnectionState {
    State state = State::Idle;
    bool ok = false;
    bool failureAlerted = false;
    std::string failure;  // why the set-up failed
};

ConnectionState& connection()
{
    static ConnectionState state;
    return state;
}

// The process's connection to its render application.
Pentimor::Plugins::MasterConnection& master()
{
    static Pentimor::Plugins::BundledApplication application;
    static Pentimor::Plugins::MasterConnection connection(application);
    return connection;
}

// Quits and ends what is set up: the broker (its channel files go) and the
// render application, which ends by itself after the quit message (one that
// could not be sent it is killed).
void endConnection()
{
    master().end();
    connection() = ConnectionState {State::Ended, false, false, {}};
}

// A connection still set up when the module is unloaded or the process exits
// without global set-down is ended as at set-down. Made on the first set-up,
// after the objects it uses, so it goes before them.
class ExitTimeEnd {
public:
    ExitTimeEnd()
    {
        connectionMutex();
        connection();
        master();
        VRPC::childIsRunning();
    }
    ~ExitTimeEnd()
    {
        std::lock_guard<std::recursive_mutex> lock(connectionMutex());
        const State state = connection().state;
        if (state == State::SetUp || state == State::Starting)
            endConnection();
    }
    ExitTimeEnd(const ExitTimeEnd&) = delete;
    ExitTimeEnd& operator=(const ExitTimeEnd&) = delete;
};

// The host's abort callback (PF_ABORT) as the give-up condition of a wait:
// it holds once the callback answers with an error, which goes to `error`.
// None when the host passed no callback.
VRPC::BrokerBase::GiveUp hostAbort(const CommandContext& context, PF_Err& error)
{
    const PF_InData* in = context.in_data;
    if (!in || !in->inter.abort)
        return {};
    return [in, &error] {
        error = in->inter.abort(in->effect_ref);
        return error != PF_Err_NONE;
    };
}

// Throws the host's abort error as HostError when `aborted` holds now;
// `error` is the one hostAbort fills.
void throwOnAbort(const VRPC::BrokerBase::GiveUp& aborted, const PF_Err& error)
{
    if (aborted && aborted())
        throw HostError {error};
}

bool setUp(CommandContext& context)
{
    static ExitTimeEnd exitTimeEnd;
    PF_Err abortError = PF_Err_NONE;
    const VRPC::BrokerBase::GiveUp aborted = hostAbort(context, abortError);
    // A command the host has given up already starts nothing.
    throwOnAbort(aborted, abortError);
    ConnectionState& current = connection();
    current.state = State::Starting;
    current.failureAlerted = false;
    LockedHandle globals(context.suites, globalDataHandle(context));
    // The host code of in_data's application id: every application of the
    // connection learns it before anything else it is asked, whichever
    // command starts it and whatever ended the one before.
    if (context.in_data)
        master().setHostCode(hostCode(context.in_data->appl_id));
    VRPC::thunkLogDebug(
        "*** AEPlugin::initConnection(): ***\n    app_name = %s\n    bundle_id = %s\n    child_name = %s\n",
        kEffectName, VRPC::bundleInfoString(VRPC::SelfBundle(), "CFBundleIdentifier").c_str(),
        "Contents/Resources/PentimorVideoMain.app");
    master().openBroker(VRPC::sharedName());
    if (!master().child().isRunning()) {
        VRPC::thunkLogDebug("initConnection(): childIsRunning() == false\n");
        if (!master().startChild()) {
            VRPC::thunkLogDebug("initConnection(): initChild() failed\n");
            current = ConnectionState {State::SetUp, false, false, master().failureText()};
            return false;
        }
        VRPC::thunkLogDebug("initConnection(): initChild() - OK\n");
    } else {
        master().watchChild();
    }
    bool ok = false;
    try {
        ok = master().handshake(aborted).has_value();
    } catch (const Pentimor::Plugins::RequestCancelled&) {
        // The host gave the command up (a person stopped it): no failure to
        // show, and the next command starts anew.
        VRPC::thunkLog("initConnection(): the host gave the start of the render application up\n");
        doneConnection(context);
        throw HostError {abortError};
    }
    std::string failure;
    if (!ok) {
        // Shown to the user with the command that fails (ConnectionFailed).
        failure = "Handshake failed: " + master().failureText();
        VRPC::thunkLog("%s\n", failure.c_str());
        doneConnection(context);
    }
    current = ConnectionState {State::SetUp, ok, false, failure};
    return ok;
}

}  // namespace

Pentimor::Plugins::SharedBroker& masterBroker()
{
    return master().broker();
}

std::recursive_mutex& connectionMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

bool connectionIsSetUp()
{
    std::lock_guard<std::recursive_mutex> lock(connectionMutex());
    return connection().state == State::SetUp;
}

std::string connectionFailure()
{
    std::lock_guard<std::recursive_mutex> lock(connectionMutex());
    return connection().failure;
}

namespace {

Orvel::VRPC::Message requestUntil(CommandContext& context, std::int32_t type, const void* data, std::size_t length,
                                  const VRPC::BrokerBase::GiveUp& cancelled)
{
    try {
        return master().request(type, data, length, cancelled);
    } catch (const Pentimor::Plugins::RequestFailed& failure) {
        if (!failure.notRead())
            throw;
        VRPC::thunkLog("request %d: the render application ended before reading it; a new one gets it\n", type);
    }
    if (!AEPlugin::initConnection(context))
        throw ConnectionFailed(connectionFailure());
    return master().request(type, data, length, cancelled);
}

}  // namespace

void throwIfAborted(const CommandContext& context)
{
    PF_Err abortError = PF_Err_NONE;
    throwOnAbort(hostAbort(context, abortError), abortError);
}

Orvel::VRPC::Message request(CommandContext& context, std::int32_t type, const void* data, std::size_t length)
{
    PF_Err abortError = PF_Err_NONE;
    const VRPC::BrokerBase::GiveUp aborted = hostAbort(context, abortError);
    // A request the host has given up already is not sent.
    throwOnAbort(aborted, abortError);
    try {
        return requestUntil(context, type, data, length, aborted);
    } catch (const Pentimor::Plugins::RequestCancelled&) {
        throw HostError {abortError};
    }
}

bool claimFailureAlert()
{
    std::lock_guard<std::recursive_mutex> lock(connectionMutex());
    ConnectionState& current = connection();
    const bool first = !current.failureAlerted;
    current.failureAlerted = true;
    return first;
}

bool AEPlugin::initConnection(CommandContext& context)
{
    initGlobalData(context);
    std::lock_guard<std::recursive_mutex> lock(connectionMutex());
    const ConnectionState& current = connection();
    if (current.state == State::SetUp && (!current.ok || master().child().isRunning()))
        return current.ok;
    if (current.state == State::SetUp) {
        VRPC::thunkLog("initConnection(): the render application has ended, starting a new one\n");
        // Requests still failing with the old application's end describe it
        // from that application, not from the new one.
        master().describeEnd();
        doneConnection(context);
    }
    return setUp(context);
}

void releaseUnusedBroker()
{
    std::lock_guard<std::recursive_mutex> lock(connectionMutex());
    if (!master().child().isRunning())
        masterBroker().end();
}

void doneConnection(CommandContext& context)
{
    std::lock_guard<std::recursive_mutex> lock(connectionMutex());
    ConnectionState& current = connection();
    if (current.state == State::Ended)
        return;
    LockedHandle globals(context.suites, globalDataHandle(context));
    endConnection();
}

}  // namespace Pentimor::AE
