#pragma once

#include "hostapi/ofx/OfxCore.h"

#include "VRPC/BrokerBase.h"
#include "VRPC/Message.h"

#include <cstddef>
#include <cstdint>

namespace Pentimor::OFX {

// The plug-in's one connection to its render application. Set-up, close and
// replacement are serialised; sends from several host threads share the
// broker safely.

// OfxActionLoad: sets up the connection once per process (the broker, the
// application, the handshake); later calls answer from that result. 0, or 1
// when the set-up failed (an exception that ended it gives its own status,
// see statusFromException). Why it failed is shown once, through the
// message suite without an effect; a later load fails alike with a log line
// only, whatever the kind of failure.
OfxStatus initConnection();

// Ends a set-up connection: M2S_Quit, the broker ends (removing its channel
// files), the application is stopped. It runs at process exit (or when the
// module is unloaded) after a successful set-up, and after a failed handshake.
void closeConnection();

// Before a request: true when a connection is set up and its application runs.
// An application that has ended is replaced by a new one (broker, application,
// handshake, and the host code sent again). False, with a log line naming
// `action`, when no connection is set up; throws Plugins::RequestFailed
// saying why when the replacement failed, and Plugins::RequestCancelled once
// `cancelled` holds while the new application starts (it is killed; the
// next request starts another).
bool connectionReady(const char* action, const Orvel::VRPC::BrokerBase::GiveUp& cancelled = {});

// A request through the connection's broker within the bound of its type;
// the answer. A request the application never read because it had ended goes
// once more, to a new application. Throws Plugins::RequestFailed saying why
// no answer came (the application's end, or no answer in time: it is ended),
// and for a payload too large for one message or no broker held. Throws
// Plugins::RequestCancelled once `cancelled` holds while it waits, also for
// the start of a new application.
Orvel::VRPC::Message sendRequest(std::int32_t type, const void* data, std::size_t length,
                                 const Orvel::VRPC::BrokerBase::GiveUp& cancelled = {});

}  // namespace Pentimor::OFX
