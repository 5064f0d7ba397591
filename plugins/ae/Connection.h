#pragma once

#include "plugins/ae/CommandContext.h"

#include "plugins/common/SharedBroker.h"

#include <mutex>
#include <stdexcept>

namespace Pentimor::AE {

// The render application could not be reached and the failure is cached.
class ConnectionFailed : public std::runtime_error {
public:
    ConnectionFailed() : std::runtime_error("Re-init connection failed") {}
};

// The process's Master broker; every command sends through it.
Orvel::Plugins::SharedBroker& masterBroker();

// The connection's lock; held for the whole of the global data set-up and
// the connection's set-up and end.
std::recursive_mutex& connectionMutex();

// True while a connection is set up (successfully or not, cached).
bool connectionIsSetUp();

// True for the first report of the cached failure of the current connection:
// each failure is shown to the user once, however many commands it fails.
bool claimFailureAlert();

namespace AEPlugin {

// Sets up the connection (Master broker, render application, handshake) and
// caches the result; returns the cached result while it is set up. When the
// render application of a good connection has died, the connection is ended
// and a new one set up, which learns the host code before the command runs.
bool initConnection(CommandContext& context);

}  // namespace AEPlugin

// Ends the current connection: quits and destroys the broker (removing the
// channel files) and stops the render application. Once per connection.
void doneConnection(CommandContext& context);

}  // namespace Pentimor::AE
