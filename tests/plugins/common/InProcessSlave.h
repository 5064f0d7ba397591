#pragma once

#include "VRPC/BrokerBase.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Pentimor::Test {

// Generous bound for waits on other threads and processes, so that a fault
// fails the test instead of hanging it (sanitizer builds are slow).
constexpr std::chrono::seconds kDeadline(30);

// Polls until the condition holds or the deadline passes; its last answer.
bool waitUntil(const std::function<bool()>& condition);

// The render application's side of a connection inside the test process: a
// Slave broker on a Master's channel files whose handler answers through it.
class InProcessSlave {
public:
    using Handler = std::function<void(Orvel::VRPC::BrokerBase& slave, const Orvel::VRPC::Message& request)>;

    InProcessSlave(const std::string& basename, Handler handler);
    ~InProcessSlave();
    InProcessSlave(const InProcessSlave&) = delete;
    InProcessSlave& operator=(const InProcessSlave&) = delete;

    Orvel::VRPC::BrokerBase& broker() { return *broker_; }
    // The requests the handler has seen so far.
    int requests() const { return requests_.load(); }

private:
    Handler handler_;
    std::atomic<int> requests_ {0};
    std::atomic<Orvel::VRPC::BrokerBase*> self_ {nullptr};
    std::unique_ptr<Orvel::VRPC::BrokerBase> broker_;
};

// Answers a request with an answer of this type and payload, as the render
// application does.
void answer(Orvel::VRPC::BrokerBase& slave, const Orvel::VRPC::Message& request, std::int32_t type,
            const std::vector<char>& payload = {});

}  // namespace Pentimor::Test
