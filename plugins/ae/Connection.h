#pragma once

#include "plugins/ae/CommandContext.h"

#include "plugins/common/SharedBroker.h"

#include "VRPC/Message.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Pentimor::AE {

// The render application could not be reached and the failure is cached;
// the text says why when that is known.
class ConnectionFailed : public std::runtime_error {
public:
    // Defined out of line: the plug-in module's entry point includes this
    // header, and a string template instantiated there would be exported.
    explicit ConnectionFailed(const std::string& reason);
};

// The process's Master broker; every command sends through it.
Pentimor::Plugins::SharedBroker& masterBroker();

// The connection's lock; held for the whole of the global data set-up and
// the connection's set-up and end.
std::recursive_mutex& connectionMutex();

// True while a connection is set up (successfully or not, cached).
bool connectionIsSetUp();

// Why the current connection could not be set up; "" when not known.
std::string connectionFailure();

// True for the first report of the cached failure of the current connection:
// each failure is shown to the user once, however many commands it fails.
bool claimFailureAlert();

// A request to the render application within the bound of its type; the
// answer. An application that has not learned the host code is told it
// first. The host's abort callback (PF_ABORT) is asked first and then while
// the answer is awaited: a request the host has given up already is not
// sent, and once the callback answers with an error the wait ends; that
// error is thrown as HostError (no log line, no alert) and the
// application's late answer is dropped (one given up while it was being
// told the host code is ended, and the next command starts another). A request the application never
// read because it had ended goes once more, to a new application. Throws
// Pentimor::Plugins::RequestFailed saying why no answer came (the
// application's end, or no answer in time: it is ended), and
// ConnectionFailed when no new application could be set up.
Orvel::VRPC::Message request(CommandContext& context, std::int32_t type, const void* data, std::size_t length);

// Throws the host's abort error as HostError when the host has given the
// command up already (its abort callback answers with an error).
void throwIfAborted(const CommandContext& context);

namespace AEPlugin {

// Sets up the connection (Master broker, render application, handshake) and
// caches the result; returns the cached result while it is set up. When the
// render application of a good connection has died, the connection is ended
// and a new one set up. Every application started learns the host code of
// in_data's application id before any other request it gets (see
// Plugins::MasterConnection::setHostCode). The handshake asks the host's
// abort callback (PF_ABORT) while it waits: once that answers with an error,
// the connection is ended (the application is killed; the next command sets
// one up anew) and the error thrown as HostError.
bool initConnection(CommandContext& context);

}  // namespace AEPlugin

// Ends the broker when no render application runs for it (a start that
// failed leaves one), removing its channel files; what the set-up cached
// stays.
void releaseUnusedBroker();

// Ends the current connection: quits and destroys the broker (removing the
// channel files) and stops the render application (at once when it could
// not be told to quit, see Plugins::MasterConnection::end). Once per
// connection.
void doneConnection(CommandContext& context);

}  // namespace Pentimor::AE
