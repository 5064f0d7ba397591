#include "plugins/ae/Connection.h"

#include "plugins/ae/GlobalData.h"
#include "plugins/ae/HostCode.h"
#include "plugins/ae/MasterDispatch.h"

#include "VRPC/Bundle.h"
#include "VRPC/MacCommon.h"
#include "VRPC/SharedName.h"

#include <cstring>

namespace Pentimor::AE {
namespace {

namespace VRPC = Orvel::VRPC;

constexpr int kHandshakeSeconds = 30;
constexpr int kUntilAnswered = 0;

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

bool handshake()
{
    const auto ownPid = static_cast<std::int32_t>(VRPC::currentPid());
    const VRPC::Message reply = masterBroker().sendSync(VRPC::M2S_Handshake, &ownPid, sizeof ownPid, kHandshakeSeconds);
    if (reply.type != VRPC::S2M_Started)
        return false;
    std::uint64_t childPid = 0;
    if (reply.payload.size() >= sizeof childPid)
        std::memcpy(&childPid, reply.payload.data(), sizeof childPid);
    if (childPid != 0)
        VRPC::setChildPID(static_cast<std::int64_t>(childPid));
    return true;
}

bool setUp(CommandContext& context)
{
    ConnectionState& current = connection();
    current.state = State::Starting;
    current.failureAlerted = false;
    LockedHandle globals(context.suites, globalDataHandle(context));
    VRPC::thunkLogDebug("*** AEPlugin::initConnection(): ***\n    app_name = %s\n    bundle_id = %s\n    child_name = %s\n",
                        "PentimorVideo", VRPC::bundleInfoString(VRPC::SelfBundle(), "CFBundleIdentifier").c_str(),
                        "Contents/Resources/PentimorVideoMain.app");
    masterBroker().create(VRPC::sharedName(), masterDispatch);
    if (!VRPC::childIsRunning()) {
        VRPC::thunkLogDebug("initConnection(): childIsRunning() == false\n");
        if (!VRPC::initChild()) {
            VRPC::thunkLogDebug("initConnection(): initChild() failed\n");
            current = ConnectionState{State::SetUp, false, false};
            return false;
        }
        VRPC::thunkLogDebug("initConnection(): initChild() - OK\n");
    }
    const bool ok = handshake();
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
    const std::int32_t code = hostCode(context.in_data ? context.in_data->appl_id : 0);
    masterBroker().sendSync(VRPC::M2S_ParamsSetup, &code, sizeof code, kUntilAnswered);
}

}  // namespace

Orvel::Plugins::SharedBroker& masterBroker()
{
    static Orvel::Plugins::SharedBroker broker;
    return broker;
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
    if (current.state == State::SetUp && (!current.ok || VRPC::childIsRunning()))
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
        if (masterBroker().holdsBroker()) {
            masterBroker().sendAsync(VRPC::M2S_Quit, nullptr, 0);
            masterBroker().end();
        }
        VRPC::doneChild();
    }
    current = ConnectionState{State::Ended, false, false};
}

}  // namespace Pentimor::AE
