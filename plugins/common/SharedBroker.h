#pragma once

#include "VRPC/BrokerBase.h"
#include "VRPC/ChannelBreach.h"
#include "VRPC/Message.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace Pentimor::Plugins {

// A send while no broker is held: the connection has ended, or was never
// made. Its text is "<operation>() - p is NULL".
class NoBrokerHeld : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Master broker of a plug-in process, shared by the host threads that send
// through it while another thread may end the connection. Every send keeps the
// broker it fetched alive until the send returns. end() takes the broker out,
// ends its connection (a sender still waiting for a reply returns with the
// empty reply) and returns once the last sender has let go and the broker,
// with its channel files, is gone.
class SharedBroker {
public:
    SharedBroker() = default;
    // Ends the connection of a broker still held.
    ~SharedBroker();
    SharedBroker(const SharedBroker&) = delete;
    SharedBroker& operator=(const SharedBroker&) = delete;

    // Ends the broker held before (its files share the name), then creates a
    // Master broker on these channel files. Throws what the broker's
    // construction throws ("Pump: size mismatch" and others); nothing is held then.
    void create(const std::string& basename, Orvel::VRPC::MessageHandler handler);

    bool holdsBroker() const;

    // How the application broke the held broker's connection protocol; none
    // while it kept to it or when no broker is held.
    std::optional<Orvel::VRPC::ChannelBreach> breach() const;

    // BrokerBase::send_message_sync on the held broker; the empty reply when
    // the connection ended meanwhile. Throws NoBrokerHeld
    // "send_message_sync() - p is NULL" when no broker is held, and the
    // broker's own errors (a payload too large for one message).
    Orvel::VRPC::Message sendSync(std::int32_t type, const void* data, std::size_t length, int seconds);

    // BrokerBase::request on the held broker, with the same errors. A request
    // the peer had read when its process ended is noted before the request
    // lets the broker go (see peerEndFailedARequest).
    Orvel::VRPC::BrokerBase::RequestResult request(std::int32_t type, const void* data, std::size_t length,
                                                   std::chrono::milliseconds bound,
                                                   const Orvel::VRPC::BrokerBase::GiveUp& abandoned = {},
                                                   Orvel::VRPC::RequestTurn* turn = nullptr);

    // BrokerBase::endOnBreach on the held broker, if any. Its message
    // handler may call it.
    void endOnBreach(const Orvel::VRPC::ChannelBreach& breach);

    // BrokerBase::watchPeerExit on the held broker; the descriptor is closed
    // when no broker is held.
    void watchPeerExit(int processDescriptor);

    // BrokerBase::send_message_async on the held broker, with the same
    // errors; whether the message went into the channel.
    bool sendAsync(std::int32_t type, const void* data, std::size_t length,
                   const Orvel::VRPC::BrokerBase::GiveUp& giveUp = {});

    // Ends the held broker's connection and destroys the broker once no send
    // uses it any more. Never call it from the broker's message handler or
    // while the calling thread is inside a send.
    void end();

    // Whether the peer's process ended while it held a request of the last
    // broker created: some request ended with RequestEnd::PeerEnded. Once
    // end() has returned, every request of that broker has been counted.
    bool peerEndFailedARequest() const { return peerEndFailedARequest_.load(); }

private:
    // The held broker; null when none is.
    std::shared_ptr<Orvel::VRPC::BrokerBase> currentBroker() const;
    // The same for a send: throws NoBrokerHeld when none is held.
    std::shared_ptr<Orvel::VRPC::BrokerBase> heldBroker(const char* operation) const;
    void brokerDestroyed();

    mutable std::mutex mutex_;
    std::condition_variable destroyed_;
    std::shared_ptr<Orvel::VRPC::BrokerBase> broker_;
    int liveBrokers_ = 0;
    std::atomic<bool> peerEndFailedARequest_ {false};
};

}  // namespace Pentimor::Plugins
