#pragma once

#include "VRPC/Broker.h"

#include <chrono>
#include <string>

namespace Pentimor {

// The render application's side of one VRPC connection: the holder of its
// Slave broker, stored as the process's current broker while it lives.
class SlaveConnection {
public:
    // Creates the Slave broker on the shared name with vrpc_dispatcher as its
    // handler and stores the holder, both under the broker mutex. Throws what
    // the broker's construction throws (channel files missing, of the wrong
    // size or not readable); then nothing is stored.
    explicit SlaveConnection(const std::string& sharedName);

    // Ends the connection: takes the holder out (late renders drop their
    // replies from then on), waits up to `renderWait` for running render
    // threads and destroys the broker outside the mutex. True when no render
    // thread is left. Only the first call does anything.
    bool close(std::chrono::milliseconds renderWait);

    // Removes the connection's two channel files now (see
    // BrokerBase::removeChannelFiles); the broker keeps its mappings.
    void removeChannelFiles();

    ~SlaveConnection();
    SlaveConnection(const SlaveConnection&) = delete;
    SlaveConnection& operator=(const SlaveConnection&) = delete;

private:
    Orvel::VRPC::BrokerHolder holder_;
    bool closed_ = false;
};

}  // namespace Pentimor
