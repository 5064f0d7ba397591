#pragma once

#include "plugins/common/ApplicationChild.h"
#include "plugins/common/SharedBroker.h"

#include "VRPC/Message.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace Orvel::Plugins {

// The master side of one connection to the render application, in the steps
// a host plug-in takes: the Master broker on the shared name, the child's
// start, the handshake, the parameter description, and at the end the quit
// and the broker's destruction. The plug-ins keep their own record of what
// has been set up; this object only does the steps.
class MasterConnection {
public:
    // The connection talks to this child; the child object outlives it.
    explicit MasterConnection(ApplicationChild& child);
    // A broker still held is destroyed without M2S_Quit.
    ~MasterConnection() = default;
    MasterConnection(const MasterConnection&) = delete;
    MasterConnection& operator=(const MasterConnection&) = delete;

    // Creates the Master broker on the channel files of this name (normally
    // VRPC::sharedName()), replacing the broker held before. Messages of the
    // application that answer no request go to the master handler: S2M_Exiting,
    // the application's answer to M2S_Quit, is a debug line; any other is
    // unexpected and reported with "Unexpected message from slave, id: %d".
    // Throws what the broker's construction throws.
    void openBroker(const std::string& sharedName);

    ApplicationChild& child() { return child_; }
    SharedBroker& broker() { return broker_; }

    // M2S_Handshake with this process's id, waiting up to 30 s. On
    // S2M_Started the application's reported process id is adopted when the
    // answer carries one that is not 0; returns that id (0 when none was
    // reported). None when the answer is not S2M_Started.
    std::optional<std::int64_t> handshake();

    // M2S_ParamsSetup with the host code, waiting as long as the connection
    // is up; the answer (the empty record when the connection ended).
    VRPC::Message paramsSetup(std::int32_t hostCode);

    // M2S_Quit when a broker is held, then the broker ends (its channel files
    // are removed). The child is left to stopChild().
    void quit();

    // Messages of the application that the master handler did not expect.
    int unexpectedMessages() const { return unexpected_.load(); }

private:
    void handleSlaveMessage(const VRPC::Message& message);

    ApplicationChild& child_;
    std::atomic<int> unexpected_ {0};
    // Last: its broker's receiver calls the handler, which uses the members above.
    SharedBroker broker_;
};

}  // namespace Orvel::Plugins
