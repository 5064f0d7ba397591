#include "plugins/ofx/Connection.h"

#include "plugins/ofx/EntryPoint.h"
#include "plugins/ofx/FailureMessage.h"

#include "plugins/common/BundledApplication.h"
#include "plugins/common/MasterConnection.h"

#include "VRPC/MacCommon.h"
#include "VRPC/Message.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/SharedName.h"
#include "VRPC/ThunkLog.h"

#include <mutex>
#include <stdexcept>
#include <string>

namespace Pentimor::OFX {

namespace VRPC = Orvel::VRPC;

namespace {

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
    bool ready(const char* action, const VRPC::BrokerBase::GiveUp& cancelled);
    VRPC::Message send(std::int32_t type, const void* data, std::size_t length,
                       const VRPC::BrokerBase::GiveUp& cancelled);

private:
    PluginConnection()
    {
        // Creates the child record and the log paths before this object.
        VRPC::childIsRunning();
        VRPC::thunkLogPath();
        VRPC::rpcLogEnabled();
        // Every application learns it before any other request (the
        // replacement's own M2S_ParamsSetup below is that lesson).
        master_.setHostCode(VRPC::HostCode_OpenFx);
    }

    bool setUp(const VRPC::BrokerBase::GiveUp& cancelled = {});
    // Ends what a failed set-up started (the application is told to quit and
    // stopped, the broker ends) and keeps the failed result, which later
    // loads answer with.
    void endFailedSetUp();
    bool applicationRuns();
    bool replace(const char* action, const VRPC::BrokerBase::GiveUp& cancelled);

    std::recursive_mutex mutex_;
    Plugins::BundledApplication child_;
    Plugins::MasterConnection master_ {child_};
    bool connectionDone_ = false;
    bool connectionOk_ = false;
    bool guard_ = false;
    std::string failure_;  // why the last set-up failed
    // What a load answers once the connection could not be set up: 1, or the
    // status of the exception that ended the set-up.
    OfxStatus failedStatus_ = kOfxStatFailed;
};

// Broker, application and handshake; false after "Handshake failed" or an
// application that did not start, with failure_ saying why. The caller shows
// it (and logs it): the load through the message suite, a replacement in the
// failure of its request. Throws Plugins::RequestCancelled, with the
// application killed and the broker ended, once `cancelled` holds.
bool PluginConnection::setUp(const VRPC::BrokerBase::GiveUp& cancelled)
{
    master_.openBroker(VRPC::sharedName());
    VRPC::thunkLogDebug("initConnection(): childIsRunning() == false\n");
    if (!master_.startChild()) {
        VRPC::thunkLogDebug("initConnection(): initChild() failed\n");
        failure_ = master_.failureText();
        return false;
    }
    VRPC::thunkLogDebug("initConnection(): initChild() - OK\n");
    VRPC::thunkLogDebug("child pid after launch = %d\n", static_cast<int>(child_.processIdentifier()));
    const std::optional<std::int64_t> reported = master_.handshake(cancelled);
    if (!reported) {
        failure_ = "Handshake failed: " + master_.failureText();
        return false;
    }
    VRPC::thunkLogDebug("child pid after handshake = %d (%d)\n", static_cast<int>(child_.processIdentifier()),
                        static_cast<int>(*reported));
    return true;
}

OfxStatus PluginConnection::load()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (connectionDone_) {
        // A failure is shown once: a host that loads the plug-in again (for
        // its scan and for an instance) gets the same status and a log line.
        if (!connectionOk_)
            VRPC::thunkLog("an earlier set-up failed: %s\n", failure_.c_str());
        return connectionOk_ ? kOfxStatOK : failedStatus_;
    }
    failure_.clear();
    try {
        if (setUp()) {
            connectionDone_ = true;
            connectionOk_ = true;
            guard_ = true;
            return kOfxStatOK;
        }
        endFailedSetUp();
        reportFailure(nullptr, failure_);
    } catch (const std::exception& error) {
        // An application that cannot be started, for one: the load fails as
        // at a failed handshake, with the exception's status.
        failure_ = error.what();
        endFailedSetUp();
        failedStatus_ = statusFromException();
        showFailure(nullptr, failure_);
    }
    return failedStatus_;
}

void PluginConnection::endFailedSetUp()
{
    connectionDone_ = true;
    close();
    connectionDone_ = true;
}

void PluginConnection::close()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!connectionDone_)
        return;
    master_.end();
    connectionDone_ = false;
    connectionOk_ = false;
}

// A killed application turns into a zombie before it can be reaped; it no
// longer counts as running then.
bool PluginConnection::applicationRuns()
{
    return child_.isRunning() && VRPC::processExists(child_.processIdentifier());
}

bool PluginConnection::replace(const char* action, const VRPC::BrokerBase::GiveUp& cancelled)
{
    VRPC::thunkLog("%s: the render application has ended; starting a new one\n", action);
    // Requests still failing with the old application's end describe it from
    // that application, not from the new one.
    master_.describeEnd();
    master_.broker().end();
    child_.stop();
    bool ok = false;
    failure_.clear();
    try {
        const bool started = setUp(cancelled);
        // The new application learns the host code; its description is the
        // one the host parameters were made from. Set once both have
        // succeeded: an application that ends before it answers fails the
        // replacement.
        ok = started && master_.paramsSetup(VRPC::HostCode_OpenFx).type == VRPC::S2M_ParamStr;
    } catch (const Plugins::RequestCancelled&) {
        // The host gave the request up while the new application started
        // (it is killed): the connection stays set up, and the next request
        // starts one anew.
        throw;
    } catch (const std::exception& error) {
        VRPC::thunkLog("Exception caught: %s\n", error.what());
        failure_ = error.what();
    }
    if (!ok) {
        VRPC::thunkLog("%s: no new render application could be connected\n", action);
        master_.broker().end();
        child_.stop();
        connectionOk_ = false;
        throw Plugins::RequestFailed("no new render application could be connected"
                                         + (failure_.empty() ? std::string() : ": " + failure_),
                                     false);
    }
    return ok;
}

VRPC::Message PluginConnection::send(std::int32_t type, const void* data, std::size_t length,
                                     const VRPC::BrokerBase::GiveUp& cancelled)
{
    try {
        return master_.request(type, data, length, cancelled);
    } catch (const Plugins::RequestFailed& failure) {
        if (!failure.notRead())
            throw;
        VRPC::thunkLog("request %d: the render application ended before reading it; a new one gets it\n", type);
    }
    if (!ready("resend", cancelled))
        throw Plugins::RequestFailed("no connection to the render application", false);
    return master_.request(type, data, length, cancelled);
}

bool PluginConnection::ready(const char* action, const VRPC::BrokerBase::GiveUp& cancelled)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!connectionDone_ || !connectionOk_) {
        VRPC::thunkLog("%s: no connection to the render application\n", action);
        return false;
    }
    return applicationRuns() || replace(action, cancelled);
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

bool connectionReady(const char* action, const VRPC::BrokerBase::GiveUp& cancelled)
{
    return PluginConnection::instance().ready(action, cancelled);
}

VRPC::Message sendRequest(std::int32_t type, const void* data, std::size_t length,
                          const VRPC::BrokerBase::GiveUp& cancelled)
{
    return PluginConnection::instance().send(type, data, length, cancelled);
}

}  // namespace Pentimor::OFX
