/*
 * Polls a condition until a shared deadline, and runs a Slave broker inside the test process that
 * counts each request and hands it, with the broker, to the test's handler.
 */
#include "InProcessSlave.h"

#include <thread>

namespace Pentimor::Test {

bool waitUntil(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

InProcessSlave::InProcessSlave(const std::string& basename, Handler handler)
    : handler_(std::move(handler))
{
    broker_ = std::make_unique<Orvel::VRPC::BrokerBase>(basename, false, [this](Orvel::VRPC::Message& request) {
        ++requests_;
        handler_(*self_.load(), request);
    });
    self_ = broker_.get();
}

InProcessSlave::~InProcessSlave() = default;

void answer(Orvel::VRPC::BrokerBase& slave, const Orvel::VRPC::Message& request, std::int32_t type,
            const std::vector<char>& payload)
{
    // Sent under the request's waiter, so the Master matches it to the request it answers.
    slave.send_message_async(type, request.waiter, payload.data(), static_cast<std::int32_t>(payload.size()));
}

}  // namespace Pentimor::Test
