/*
 * The fixture turns debug logging on and points the peer log and both plug-in logs at the test's
 * folder. It also clears any watched process id, and it records the text of every alert under a
 * mutex until its destructor restores the earlier alert callback.
 */
#include "VrpcTestFixture.h"

#include "PeerProcess.h"
#include "tests/support/FileText.h"

#include "VRPC/BrokerProcessState.h"
#include "VRPC/ThunkLog.h"


namespace Pentimor::Test {

VrpcTestFixture::VrpcTestFixture()
{
    environment.set("ORVEL_RPC_LOG", "1");
    environment.set(kPeerLogVariable, environment.path("peer.log"));
    Orvel::VRPC::setLogPaths(environment.path("thunk.log"), environment.path("app.log"));
    Orvel::VRPC::setWatchedProcessId(0);
    previousAlert_ = Orvel::VRPC::setAlertCallback([this](const std::string&, const std::string& text) {
        std::lock_guard<std::mutex> lock(alertsMutex_);
        // Alerts may be raised on broker threads, so every push and every read of alerts_ holds
        // alertsMutex_.
        alerts_.push_back(text);
    });
}

VrpcTestFixture::~VrpcTestFixture()
{
    Orvel::VRPC::setAlertCallback(previousAlert_);
}

std::string VrpcTestFixture::basename(const std::string& name) const
{
    return environment.path("rpc/" + name);
}

std::string VrpcTestFixture::logText() const
{
    return Pentimor::Test::readFile(environment.path("thunk.log"));
}

std::vector<std::string> VrpcTestFixture::alerts() const
{
    std::lock_guard<std::mutex> lock(alertsMutex_);
    // Returns a copy taken under the lock, so the caller can read it while alerts keep arriving.
    return alerts_;
}

}  // namespace Pentimor::Test
