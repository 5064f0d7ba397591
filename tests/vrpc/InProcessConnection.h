#pragma once

#include "VRPC/Broker.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Pentimor::Test {

// Both ends of one connection inside the test process: a Master broker and a
// Slave broker whose handler is given the Slave to answer on.
class InProcessConnection {
public:
    using SlaveHandler = std::function<void(Orvel::VRPC::BrokerBase& slave, Orvel::VRPC::Message& request)>;

    InProcessConnection(const std::string& basename, SlaveHandler slaveHandler);
    ~InProcessConnection();

    Orvel::VRPC::BrokerHolder master;
    // The Master's handler records every message that is not a reply here.
    std::vector<Orvel::VRPC::Message> unexpected() const;

    Orvel::VRPC::BrokerBase* slave() const;
    void destroySlave();

private:
    SlaveHandler slaveHandler_;
    mutable std::mutex mutex_;
    Orvel::VRPC::BrokerHolder slave_;
    std::vector<Orvel::VRPC::Message> unexpected_;
};

// Answers every request with type + 256 (a test convention) and its own payload.
void echo(Orvel::VRPC::BrokerBase& slave, Orvel::VRPC::Message& request);

}  // namespace Pentimor::Test
