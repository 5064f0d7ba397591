#pragma once

#include "VRPC/ChannelBreach.h"
#include "VRPC/CountedWait.h"
#include "VRPC/Message.h"
#include "VRPC/NameReservation.h"
#include "VRPC/ProcessExitWatch.h"
#include "VRPC/Pump.h"
#include "VRPC/RequestTurn.h"
#include "VRPC/WaiterTable.h"

#include <boost/function.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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
// the Master's process is gone. A message the peer's process wrote whole
// before it ended is still handed on: the receiver reads it before it ends,
// and a sender whose reply it is gets it. A connection ended from this side
// ends at once. A peer that breaks the channel protocol (a count of waiting
// messages met with the slot free, a slot raised above one, a size no
// message can have) ends the connection at once.
class BrokerBase {
public:
    // When the receiver thread starts: with the broker, or only on
    // startReceiver(), so that a test can fill the incoming channel and end
    // the peer before anything is read.
    enum class ReceiverStart { WithBroker, Later };

    // A Master creates both channel files, a Slave opens them. Throws when a
    // channel cannot be created or opened ("Pump: size mismatch" and others).
    BrokerBase(const std::string& basename, bool isMaster, MessageHandler handler,
               ReceiverStart receiverStart = ReceiverStart::WithBroker);
    BrokerBase(const BrokerBase&) = delete;
    BrokerBase& operator=(const BrokerBase&) = delete;
    // Ends the connection, joins the threads and (Master) removes the files.
    ~BrokerBase();

    // A condition under which a sender stops waiting for the channel or its
    // reply; asked at least every quarter of a second while it waits.
    using GiveUp = std::function<bool()>;

    // Writes a message and returns whether it went into the channel. After
    // the connection's end it delivers nothing, nor once `giveUp` holds while
    // the channel is still taken.
    bool send_message_async(std::int32_t type, std::uint64_t replyTo, const void* data, std::int32_t length,
                            const GiveUp& giveUp = {});

    // Writes a message and waits for its reply, which is moved into `reply`;
    // `reply` is the empty record when none came (connection ended, peer
    // process gone, or `seconds` > 0 passed: then the connection is ended).
    // `seconds` 0 waits as long as the connection is up.
    void send_message_sync(std::int32_t type, std::uint64_t replyTo, const void* data, std::int32_t length,
                           Message& reply, int seconds);

    // How a request() ended.
    enum class RequestEnd {
        Answered,         // the reply came
        NotRead,          // the peer's process ended before it read the request
        PeerEnded,        // the peer's process ended after it read the request
        TimedOut,         // no reply within the bound; the connection is still up
        ConnectionEnded,  // the connection ended otherwise
        Abandoned,        // the sender gave up waiting; the connection is still up
        Breach,           // the peer broke the channel protocol, which ended the connection
    };
    struct RequestResult {
        Message reply;  // the empty record unless Answered
        RequestEnd end;
        ChannelBreach breach {};  // what the peer did, for Breach
        // For Abandoned: whether the peer took the request from the channel
        // (it handles its messages in order), and whether the channel's slot
        // stayed taken from the moment the request went in (for one never
        // written, from the moment its sender began to wait for the channel)
        // until its sender gave up: the peer freed it for no message meanwhile.
        bool taken = false;
        bool channelHeld = false;
    };

    // A synchronous send that reports why it ended instead of acting on it:
    // no alert and no shutdown when `bound` (0 for none) passes, and a
    // request the peer never read is told apart from one it read before its
    // process ended. The bound counts from the moment the request is in the
    // channel, only time in which this process ran (see CountedWait), and,
    // when a turn is given, only the seconds at whose start it had its turn;
    // the turn learns when the request is in the channel. Once `abandoned`
    // holds the sender stops waiting: a reply that comes later is dropped.
    RequestResult request(std::int32_t type, const void* data, std::int32_t length,
                          std::chrono::milliseconds bound, const GiveUp& abandoned = {},
                          RequestTurn* turn = nullptr);

    // Starts the receiver of a broker made with ReceiverStart::Later.
    void startReceiver();

    // Ends the connection as soon as the peer's process has ended, which a
    // process descriptor (taken over here) tells by becoming readable: every
    // waiting send returns at once. A later call replaces the watch.
    void watchPeerExit(int processDescriptor);

    // Removes both channel files and the name reservation now: for a Slave
    // whose Master has ended without removing them.
    void removeChannelFiles();

    // True once the peer's process was found ended.
    bool peerExited() const { return peerExited_.load(); }

    // Ends the connection from this side and joins the receiver thread, unless
    // called on the receiver thread itself (from the handler).
    void shutdown();

    // True once this broker's connection has ended.
    bool connectionEnded() const { return shutdown_.load(); }

    // How the peer broke the protocol, which ended the connection; none
    // while it kept to it.
    std::optional<ChannelBreach> breach() const;

    // Ends the connection for a breach of the protocol that this side found
    // in the peer's messages: every request waiting, and every one sent
    // after, ends with RequestEnd::Breach. The handler may call it; the
    // receiver then ends after the handler returns.
    void endOnBreach(const ChannelBreach& breach);

    bool isMaster() const { return isMaster_; }
    const std::string& basename() const { return basename_; }
    Pump& incomingPump() { return incoming_; }
    Pump& outgoingPump() { return outgoing_; }

private:
    ChannelSemaphore::WaitResult awaitChannel(const GiveUp& giveUp);
    bool writeMessage(const char* operation, std::int32_t type, std::uint64_t replyTo, std::uint64_t waiterToken,
                      const void* data, std::int32_t length, const GiveUp& giveUp = {},
                      RequestTurn* turn = nullptr, std::uint64_t* take = nullptr);
    std::optional<Message> awaitReply(Waiter& waiter, CountedWait& wait, const GiveUp& abandoned = {});
    bool unreadAfterPeerExit(std::uint64_t token) const;
    // The outgoing slot is taken and has not been free since the take
    // numbered `take` (see slotTakes_).
    bool slotHeldSince(std::uint64_t take) const;
    bool nothingMoreArrives() const;
    bool messageLeftByEndedPeer(bool taken);
    bool countStandsForMessage(bool lastMessage);
    RequestResult ended(RequestEnd end) const;
    // A request its sender gave up, after the take numbered `take` (its own
    // when it was written).
    RequestResult abandonedResult(std::int32_t type, bool written, std::uint64_t take) const;
    void peerProcessEnded();
    void stopExitWatch();
    void receiver() noexcept;
    void receiveMessages();
    void dispatch(Message& message);
    void watchdog() noexcept;
    void startThreads(ReceiverStart receiverStart);
    bool peerGone() const;
    void markShutdown();
    void endConnection();
    void wakeLocalWaiters();
    void joinReceiver();

    // Released after both channels are destroyed (a Master removes their files).
    NameReservation reservation_;
    Pump incoming_;
    Pump outgoing_;
    MessageHandler handler_;
    std::string basename_;
    bool isMaster_;
    std::atomic<bool> shutdown_ {false};
    std::atomic<bool> peerExited_ {false};
    // The token of the request that stood unread in the outgoing channel
    // when the peer's process ended; 0 for none.
    std::atomic<std::uint64_t> unreadToken_ {0};
    // How often this side's writers have taken the outgoing slot; a write
    // learns the number of its own take.
    std::atomic<std::uint64_t> slotTakes_ {0};
    // The channels' semaphores have been posted by a shutdown since.
    std::atomic<bool> shutPosted_ {false};
    // The receiver thread has handed on its last message.
    std::atomic<bool> receiverEnded_ {false};
    mutable std::mutex breachMutex_;
    std::optional<ChannelBreach> breach_;
    std::mutex exitWatchMutex_;
    std::unique_ptr<ProcessExitWatch> exitWatch_;
    WaiterTable waiters_;
    std::mutex watchdogMutex_;
    std::condition_variable watchdogWake_;
    std::mutex joinMutex_;
    std::thread receiver_;
    std::thread watchdog_;
};

}  // namespace Orvel::VRPC
