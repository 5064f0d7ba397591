#include "plugins/ofx/Connection.h"

#include "plugins/common/BundledApplication.h"
#include "plugins/common/MasterConnection.h"

#include "VRPC/MacCommon.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/SharedName.h"
#include "VRPC/ThunkLog.h"

#include <mutex>
#include <stdexcept>

namespace Orvel::OFX {
namespace {

// The host code by which the render application knows an OpenFX host.
constexpr std::int32_t kOpenFxHostCode = 3;
constexpr int kWhileConnected = 0;

class PluginConnection {
public:
    static PluginConnection& instance()
    {
        static PluginConnection connection;
        return connection;
    }

    // The end of a set-up connection at exit: the process-wide child record and
    // log paths it uses were created before this object, so they outlive it.
    ~PluginConnection()
    {
        if (guard_)
            close();
    }

    OfxStatus load();
    void close();
    bool ready(const char* action);
    VRPC::Message send(std::int32_t type, const void* data, std::size_t length)
    {
        return master_.broker().sendSync(type, data, length, kWhileConnected);
    }

private:
    PluginConnection()
    {
        // Creates the child record and the log paths before this object.
        VRPC::childIsRunning();
        VRPC::thunkLogPath();
        VRPC::rpcLogEnabled();
    }

    bool setUp();
    bool applicationRuns();
    bool replace(const char* action);

    std::recursive_mutex mutex_;
    Plugins::BundledApplication child_;
    Plugins::MasterConnection master_ {child_};
    bool connectionDone_ = false;
    bool connectionOk_ = false;
    bool childStopped_ = false;
    bool guard_ = false;
};

// Broker, application and handshake; false after "Handshake failed" or an
// application that did not start.
bool PluginConnection::setUp()
{
    master_.openBroker(VRPC::sharedName());
    VRPC::thunkLogDebug("initConnection(): childIsRunning() == false\n");
    if (!child_.start()) {
        VRPC::thunkLogDebug("initConnection(): initChild() failed\n");
        return false;
    }
    VRPC::thunkLogDebug("initConnection(): initChild() - OK\n");
    VRPC::thunkLogDebug("child pid after launch = %d\n", static_cast<int>(child_.processIdentifier()));
    const std::optional<std::int64_t> reported = master_.handshake();
    if (!reported) {
        VRPC::thunkLogError("Handshake failed");
        return false;
    }
    VRPC::thunkLogDebug("child pid after handshake = %d (%d)\n", static_cast<int>(child_.processIdentifier()),
                        static_cast<int>(*reported));
    return true;
}

OfxStatus PluginConnection::load()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (connectionDone_)
        return connectionOk_ ? kOfxStatOK : kOfxStatFailed;
    const bool ok = setUp();
    connectionDone_ = true;
    childStopped_ = false;
    if (!ok) {
        close();
        connectionDone_ = true;
        return kOfxStatFailed;
    }
    connectionOk_ = true;
    guard_ = true;
    return kOfxStatOK;
}

void PluginConnection::close()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!connectionDone_)
        return;
    master_.quit();
    if (!childStopped_) {
        child_.stop();
        childStopped_ = true;
    }
    connectionDone_ = false;
    connectionOk_ = false;
}

// A killed application turns into a zombie before it can be reaped; it no
// longer counts as running then.
bool PluginConnection::applicationRuns()
{
    return child_.isRunning() && VRPC::processExists(child_.processIdentifier());
}

bool PluginConnection::replace(const char* action)
{
    VRPC::thunkLog("%s: the render application has ended; starting a new one\n", action);
    master_.broker().end();
    child_.stop();
    childStopped_ = true;
    bool ok = false;
    try {
        ok = setUp();
        childStopped_ = false;
        if (ok) {
            // The new application learns the host code; its description is
            // the one the host parameters were made from.
            ok = master_.paramsSetup(kOpenFxHostCode).type == VRPC::S2M_ParamStr;
        }
    } catch (const std::exception& error) {
        VRPC::thunkLog("Exception caught: %s\n", error.what());
    }
    if (!ok) {
        VRPC::thunkLog("%s: no new render application could be connected\n", action);
        master_.broker().end();
        child_.stop();
        childStopped_ = true;
        connectionOk_ = false;
    }
    return ok;
}

bool PluginConnection::ready(const char* action)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!connectionDone_ || !connectionOk_) {
        VRPC::thunkLog("%s: no connection to the render application\n", action);
        return false;
    }
    return applicationRuns() || replace(action);
}

}  // namespace

OfxStatus initConnection()
{
    return PluginConnection::instance().load();
}

void closeConnection()
{
    PluginConnection::instance().close();
}

bool connectionReady(const char* action)
{
    return PluginConnection::instance().ready(action);
}

VRPC::Message sendRequest(std::int32_t type, const void* data, std::size_t length)
{
    return PluginConnection::instance().send(type, data, length);
}

}  // namespace Orvel::OFX
