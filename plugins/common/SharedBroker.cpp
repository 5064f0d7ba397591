#include "plugins/common/SharedBroker.h"

#include "VRPC/Broker.h"
#include "VRPC/ChannelLayout.h"
#include "VRPC/FileDescriptor.h"
#include "VRPC/ThunkLog.h"

#include <stdexcept>

namespace Pentimor::Plugins {

namespace VRPC = Orvel::VRPC;

SharedBroker::~SharedBroker()
{
    end();
}

void SharedBroker::create(const std::string& basename, VRPC::MessageHandler handler)
{
    end();
    VRPC::BrokerHolder holder;
    VRPC::createBroker(&holder, basename, true, std::move(handler));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++liveBrokers_;
    }
    // Should the shared pointer itself fail, it hands the broker to the deleter.
    std::shared_ptr<VRPC::BrokerBase> broker(holder.release(), [this](VRPC::BrokerBase* held) {
        delete held;
        brokerDestroyed();
    });
    std::lock_guard<std::mutex> lock(mutex_);
    broker_ = std::move(broker);
    peerEndFailedARequest_ = false;
}

void SharedBroker::brokerDestroyed()
{
    // Notified under the mutex: end() may return and this object go away as
    // soon as the mutex is free.
    std::lock_guard<std::mutex> lock(mutex_);
    --liveBrokers_;
    destroyed_.notify_all();
}

bool SharedBroker::holdsBroker() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return broker_ != nullptr;
}

std::optional<VRPC::ChannelBreach> SharedBroker::breach() const
{
    const std::shared_ptr<VRPC::BrokerBase> broker = currentBroker();
    return broker ? broker->breach() : std::nullopt;
}

std::shared_ptr<VRPC::BrokerBase> SharedBroker::currentBroker() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return broker_;
}

std::shared_ptr<VRPC::BrokerBase> SharedBroker::heldBroker(const char* operation) const
{
    std::shared_ptr<VRPC::BrokerBase> broker = currentBroker();
    if (!broker) {
        VRPC::thunkLog("%s() - p is NULL\n", operation);
        throw NoBrokerHeld(std::string(operation) + "() - p is NULL");
    }
    return broker;
}

namespace {

// The broker counts payload bytes in 32 bits; a larger size must not wrap
// into a small one on the way there.
std::int32_t payloadLength(const char* operation, std::size_t length)
{
    if (length > static_cast<std::size_t>(VRPC::kLargestPayload))
        throw std::runtime_error(std::string(operation) + " -- too big data");
    return static_cast<std::int32_t>(length);
}

}  // namespace

VRPC::Message SharedBroker::sendSync(std::int32_t type, const void* data, std::size_t length, int seconds)
{
    const std::shared_ptr<VRPC::BrokerBase> broker = heldBroker("send_message_sync");
    VRPC::Message reply;
    broker->send_message_sync(type, 0, data, payloadLength("send_message_sync", length), reply, seconds);
    return reply;
}

VRPC::BrokerBase::RequestResult SharedBroker::request(std::int32_t type, const void* data, std::size_t length,
                                                      std::chrono::milliseconds bound,
                                                      const VRPC::BrokerBase::GiveUp& abandoned,
                                                      VRPC::RequestTurn* turn)
{
    const std::shared_ptr<VRPC::BrokerBase> broker = heldBroker("send_message_sync");
    VRPC::BrokerBase::RequestResult result =
        broker->request(type, data, payloadLength("send_message_sync", length), bound, abandoned, turn);
    // Noted while this request still holds the broker, so that whoever ends
    // it knows afterwards.
    if (result.end == VRPC::BrokerBase::RequestEnd::PeerEnded)
        peerEndFailedARequest_ = true;
    return result;
}

// On the receiver thread the broker cannot go away meanwhile: whoever takes
// it out keeps it until its receiver has been joined.
void SharedBroker::endOnBreach(const VRPC::ChannelBreach& breach)
{
    if (const std::shared_ptr<VRPC::BrokerBase> broker = currentBroker())
        broker->endOnBreach(breach);
}

void SharedBroker::watchPeerExit(int processDescriptor)
{
    VRPC::FileDescriptor owned(processDescriptor);
    const std::shared_ptr<VRPC::BrokerBase> broker = currentBroker();
    if (broker && processDescriptor >= 0)
        broker->watchPeerExit(owned.release());
}

bool SharedBroker::sendAsync(std::int32_t type, const void* data, std::size_t length,
                             const VRPC::BrokerBase::GiveUp& giveUp)
{
    const std::shared_ptr<VRPC::BrokerBase> broker = heldBroker("send_message_async");
    return broker->send_message_async(type, 0, data, payloadLength("send_message_async", length), giveUp);
}

void SharedBroker::end()
{
    std::shared_ptr<VRPC::BrokerBase> broker;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        broker.swap(broker_);
    }
    if (broker)
        broker->shutdown();
    broker.reset();
    std::unique_lock<std::mutex> lock(mutex_);
    destroyed_.wait(lock, [this] { return liveBrokers_ == 0; });
}

}  // namespace Pentimor::Plugins
