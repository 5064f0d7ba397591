#include "plugins/ae/Connection.h"

#include "plugins/ae/GlobalData.h"
#include "plugins/ae/HostCode.h"
#include "plugins/ae/ProductIdentity.h"

#include "plugins/common/BundledApplication.h"
#include "plugins/common/MasterConnection.h"

#include "VRPC/Bundle.h"
#include "VRPC/MacCommon.h"
#include "VRPC/SharedName.h"

namespace Pentimor::AE {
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
};

ConnectionState& connection()
{
    static ConnectionState state;
    return state;
}

// The process's connection to its render application.
Orvel::Plugins::MasterConnection& master()
{
    static Orvel::Plugins::BundledApplication application;
    static Orvel::Plugins::MasterConnection connection(application);
    return connection;
}

// Ends a connection still set up when the plug-in is unloaded, or the host
// process exits, without global set-down, as the set-down would: told to
// quit, the render application ends at once, where a child stopped
// unannounced would only end after its grace period.
struct ConnectionAtUnload {
    ConnectionAtUnload() = default;
    ConnectionAtUnload(const ConnectionAtUnload&) = delete;
    ConnectionAtUnload& operator=(const ConnectionAtUnload&) = delete;
    ~ConnectionAtUnload()
    {
        std::lock_guard<std::recursive_mutex> lock(connectionMutex());
        const State state = connection().state;
        if (state != State::SetUp && state != State::Starting)
            return;
        try {
            master().quit();
        } catch (...) {
            // The child is stopped all the same.
        }
        master().child().stop();
    }
};

// Made once a child has been asked for, so that it is destroyed before the
// statics it uses: the connection, its broker and the child.
void endConnectionAtUnload()
{
    static ConnectionAtUnload atUnload;
}

bool setUp(CommandContext& context)
{
    ConnectionState& current = connection();
    current.state = State::Starting;
    current.failureAlerted = false;
    LockedHandle globals(context.suites, globalDataHandle(context));
    VRPC::thunkLogDebug("*** AEPlugin::initConnection(): ***\n    app_name = %s\n    bundle_id = %s\n    child_name = %s\n",
                        kEffectName, VRPC::bundleInfoString(VRPC::SelfBundle(), "CFBundleIdentifier").c_str(),
                        "Contents/Resources/PentimorVideoMain.app");
    master().openBroker(VRPC::sharedName());
    const bool childRuns = master().child().isRunning();
    endConnectionAtUnload();
    if (!childRuns) {
        VRPC::thunkLogDebug("initConnection(): childIsRunning() == false\n");
        if (!master().child().start()) {
            VRPC::thunkLogDebug("initConnection(): initChild() failed\n");
            current = ConnectionState{State::SetUp, false, false};
            return false;
        }
        VRPC::thunkLogDebug("initConnection(): initChild() - OK\n");
    }
    const bool ok = master().handshake().has_value();
    if (!ok) {
        VRPC::thunkLogError("Handshake failed");
        doneConnection(context);
    }
    current = ConnectionState{State::SetUp, ok, false};
    return ok;
}

// The new render application knows nothing of the host yet.
void tellHostCode(const CommandContext& context)
{
    master().paramsSetup(hostCode(context.in_data ? context.in_data->appl_id : 0));
}

}  // namespace

Orvel::Plugins::SharedBroker& masterBroker()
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
    const bool replacesDeadChild = current.state == State::SetUp;
    if (replacesDeadChild) {
        VRPC::thunkLog("initConnection(): the render application has ended, starting a new one\n");
        doneConnection(context);
    }
    const bool ok = setUp(context);
    if (ok && replacesDeadChild)
        tellHostCode(context);
    return ok;
}

void doneConnection(CommandContext& context)
{
    std::lock_guard<std::recursive_mutex> lock(connectionMutex());
    ConnectionState& current = connection();
    if (current.state == State::Ended)
        return;
    {
        LockedHandle globals(context.suites, globalDataHandle(context));
        master().quit();
        master().child().stop();
    }
    current = ConnectionState{State::Ended, false, false};
}

}  // namespace Pentimor::AE
