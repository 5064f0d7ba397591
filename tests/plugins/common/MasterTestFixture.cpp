/*
 * Sets up master-side tests: the fixture logs RPC traffic with tag 'M' into two files of the test
 * environment and collects each alert text under a mutex, undoing both on destruction. waitUntil
 * polls a condition every 5 ms until kDeadline passes. InProcessSlave owns a BrokerBase whose
 * message callback counts each request and hands it, with the broker, to the test's handler, which
 * replies through answer.
 */
#include "MasterTestFixture.h"

#include "FileText.h"

#include "VRPC/ThunkLog.h"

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

MasterTestFixture::MasterTestFixture()
{
    environment.set("ORVEL_RPC_LOG", "1");
    Orvel::VRPC::setLogTag('M');
    Orvel::VRPC::setLogPaths(environment.path("OrvelRPC_1.log"), environment.path("Orvel_1.log"));
    previousAlert_ = Orvel::VRPC::setAlertCallback([this](const std::string&, const std::string& text) {
        std::lock_guard<std::mutex> lock(alertsMutex_);
        alerts_.push_back(text);
    });
}

MasterTestFixture::~MasterTestFixture()
{
    // Restores the earlier callback so that alerts arriving after this fixture is gone never reach
    // its destroyed alerts_.
    Orvel::VRPC::setAlertCallback(previousAlert_);
    Orvel::VRPC::setLogPaths("", "");
}

std::string MasterTestFixture::logText() const { return readFile(environment.path("OrvelRPC_1.log")); }

std::vector<std::string> MasterTestFixture::alerts() const
{
    std::lock_guard<std::mutex> lock(alertsMutex_);
    return alerts_;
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
    slave.send_message_async(type, request.waiter, payload.data(), static_cast<std::int32_t>(payload.size()));
}

}  // namespace Pentimor::Test
