/*
 * Joins a Master and a Slave broker on one basename inside the test process. The Master's handler
 * queues each message it is handed in unexpected_. The Slave's handler passes requests to the
 * SlaveHandler with the live Slave. mutex_ guards slave_ and unexpected_ for the handlers and the
 * test's calls alike.
 */
#include "InProcessConnection.h"

using namespace Orvel::VRPC;

namespace Pentimor::Test {

InProcessConnection::InProcessConnection(const std::string& basename, SlaveHandler slaveHandler)
    : slaveHandler_(std::move(slaveHandler))
{
    createBroker(&master, basename, true, [this](Message& message) {
        std::lock_guard<std::mutex> lock(mutex_);
        unexpected_.push_back(std::move(message));
    });
    // Held while the Slave is created, so its handler, which locks in slave(), cannot read slave_
    // before it is assigned.
    std::lock_guard<std::mutex> lock(mutex_);
    createBroker(&slave_, basename, false, [this](Message& request) {
        // slave() gives null once destroySlave has taken the holder, so later requests go
        // unanswered.
        if (BrokerBase* answering = slave())
            slaveHandler_(*answering, request);
    });
}

InProcessConnection::~InProcessConnection()
{
    destroySlave();
    destroyBroker(&master);
}

std::vector<Message> InProcessConnection::unexpected() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return unexpected_;
}

BrokerBase* InProcessConnection::slave() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return slave_.get();
}

void InProcessConnection::destroySlave()
{
    // The holder is taken under the lock but destroyed after it is released. A handler running
    // meanwhile sees null.
    BrokerHolder ending;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ending = std::move(slave_);
    }
    destroyBroker(&ending);
}

void echo(BrokerBase& slave, Message& request)
{
    // Reusing request.waiter lets the Master match the reply to its waiting request; type 5 is
    // answered as 261.
    slave.send_message_async(request.type + 256, request.waiter, request.payload.data(), request.size);
}

}  // namespace Pentimor::Test
