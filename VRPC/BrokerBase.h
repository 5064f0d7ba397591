#pragma once

#include "VRPC/Message.h"
#include "VRPC/Pump.h"
#include "VRPC/WaiterTable.h"

#include <boost/function.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace Orvel::VRPC {

// Called on the receiver thread with every incoming message that is not a
// reply; it may keep the payload by moving it out.
using MessageHandler = boost::function<void(Message&)>;

// The one VRPC endpoint of a process, Master (plug-in) or Slave (render
// application). It owns the two channels of the connection and a receiver
// thread that hands replies to their waiting senders and every other message
// to the handler; a Slave also runs a watchdog that ends the connection when
// the Master's process is gone.
class BrokerBase {
public:
    // A Master creates both channel files, a Slave opens them. Throws when a
    // channel cannot be created or opened ("Pump: size mismatch" and others).
    BrokerBase(const std::string& basename, bool isMaster, MessageHandler handler);
    BrokerBase(const BrokerBase&) = delete;
    BrokerBase& operator=(const BrokerBase&) = delete;
    // Ends the connection, joins the threads and (Master) removes the files.
    ~BrokerBase();

    // Writes a message and returns. After the connection's end it delivers nothing.
    void send_message_async(std::int32_t type, std::uint64_t replyTo, const void* data, std::int32_t length);

    // Writes a message and waits for its reply, which is moved into `reply`;
    // `reply` is the empty record when none came (connection ended, peer
    // process gone, or `seconds` > 0 passed: then the connection is ended).
    // `seconds` 0 waits as long as the connection is up.
    void send_message_sync(std::int32_t type, std::uint64_t replyTo, const void* data, std::int32_t length,
                           Message& reply, int seconds);

    // Ends the connection from this side and joins the receiver thread, unless
    // called on the receiver thread itself (from the handler).
    void shutdown();

    // True once this broker's connection has ended.
    bool connectionEnded() const { return shutdown_.load(); }

    bool isMaster() const { return isMaster_; }
    const std::string& basename() const { return basename_; }
    Pump& incomingPump() { return incoming_; }
    Pump& outgoingPump() { return outgoing_; }

private:
    bool writeMessage(const char* operation, std::int32_t type, std::uint64_t replyTo, std::uint64_t waiterToken,
                      const void* data, std::int32_t length);
    Message awaitReply(Waiter& waiter, std::int32_t type, int seconds);
    void receiver() noexcept;
    void receiveMessages();
    void dispatch(Message& message);
    void watchdog() noexcept;
    void startThreads();
    bool peerGone() const;
    void markShutdown();
    void endConnection();
    void wakeLocalWaiters();
    void joinReceiver();

    Pump incoming_;
    Pump outgoing_;
    MessageHandler handler_;
    std::string basename_;
    bool isMaster_;
    std::atomic<bool> shutdown_ {false};
    WaiterTable waiters_;
    std::mutex watchdogMutex_;
    std::condition_variable watchdogWake_;
    std::mutex joinMutex_;
    std::thread receiver_;
    std::thread watchdog_;
};

}  // namespace Orvel::VRPC
