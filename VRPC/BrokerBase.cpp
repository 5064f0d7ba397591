#include "VRPC/BrokerBase.h"

#include "VRPC/BrokerProcessState.h"
#include "VRPC/CountedWait.h"
#include "VRPC/MessageNames.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/ThreadSanitizerAnnotations.h"
#include "VRPC/ThunkLog.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Orvel::VRPC {
namespace {

using Clock = std::chrono::steady_clock;

// A channel that is not freed within this time counts as broken.
constexpr std::chrono::seconds kChannelWait {60};
// A sender that may give up asks whether it does this often.
constexpr std::chrono::milliseconds kGiveUpSlice {100};
// The Slave's watchdog checks that the Master still lives this often.
constexpr std::chrono::seconds kWatchdogPeriod {3};

// The broker whose receiver runs on this thread, if any.
thread_local const BrokerBase* receiverOfThisThread = nullptr;

void logMessage(const char* operation, std::int32_t type, std::uint64_t replyTo, std::int32_t length)
{
    const MessageName name = messageName(type);
    thunkLogDebug("BrokerBase::%s() : type = %d [%.*s] (%d bytes), %s\n", operation, type, name.length, name.text,
                  length, replyTo != 0 ? "[waiter]" : "[none]");
}

// Refuses what cannot be sent before the channel is touched.
void checkPayload(const char* operation, std::int32_t type, const void* data, std::int32_t length)
{
    if (length > kLargestPayload)
        throw std::runtime_error(std::string(operation) + " -- too big data");
    if (length < 0)
        throw std::runtime_error(std::string(operation) + " -- negative data size");
    if (!data && length > 0) {
        thunkLog("%s( %d ) - extra is NULL, xlen = %d\n", operation, type, length);
        throw std::runtime_error(std::string(operation) + "() - extra is NULL");
    }
}

}  // namespace

BrokerBase::BrokerBase(const std::string& basename, bool isMaster, MessageHandler handler,
                       ReceiverStart receiverStart)
    : reservation_(basename, isMaster)
    , incoming_(basename + (isMaster ? "_s2m" : "_m2s"), isMaster)
    , outgoing_(basename + (isMaster ? "_m2s" : "_s2m"), isMaster)
    , handler_(std::move(handler))
    , basename_(basename)
    , isMaster_(isMaster)
{
    setShutdown(false);
    startThreads(receiverStart);
}

void BrokerBase::startThreads(ReceiverStart receiverStart)
{
    if (receiverStart == ReceiverStart::WithBroker)
        startReceiver();
    try {
        thunkLogDebug("BrokerBase ctor, [%s] basename = %s\n", isMaster_ ? "Master" : "Slave", basename_.c_str());
        if (!isMaster_)
            watchdog_ = std::thread(&BrokerBase::watchdog, this);
    } catch (...) {
        endConnection();
        joinReceiver();
        throw;
    }
}

BrokerBase::~BrokerBase()
{
    thunkLogDebug("BrokerBase dtor, basename = %s\n", basename_.c_str());
    stopExitWatch();
    endConnection();
    joinReceiver();
    if (watchdog_.joinable())
        watchdog_.join();
}

void BrokerBase::shutdown()
{
    thunkLogDebug("BrokerBase dtor, basename = %s\n", basename_.c_str());
    endConnection();
    joinReceiver();
}

void BrokerBase::startReceiver()
{
    std::lock_guard<std::mutex> lock(joinMutex_);
    if (!receiver_.joinable())
        receiver_ = std::thread(&BrokerBase::receiver, this);
}

void BrokerBase::joinReceiver()
{
    if (receiverOfThisThread == this)
        return;
    std::lock_guard<std::mutex> lock(joinMutex_);
    if (receiver_.joinable())
        receiver_.join();
}

void BrokerBase::wakeLocalWaiters()
{
    waiters_.wakeAll();
    {
        std::lock_guard<std::mutex> lock(watchdogMutex_);
    }
    watchdogWake_.notify_all();
}

void BrokerBase::markShutdown()
{
    shutdown_ = true;
    setShutdown(true);
    incoming_.wakeAll();
    outgoing_.wakeAll();
    wakeLocalWaiters();
}

void BrokerBase::endConnection()
{
    shutPosted_ = true;
    shutdown_ = true;
    setShutdown(true);
    incoming_.shutdown();
    outgoing_.shutdown();
    wakeLocalWaiters();
}

void BrokerBase::watchPeerExit(int processDescriptor)
{
    auto watch = std::make_unique<ProcessExitWatch>(processDescriptor, [this] { peerProcessEnded(); });
    {
        std::lock_guard<std::mutex> lock(exitWatchMutex_);
        exitWatch_.swap(watch);
    }
}

void BrokerBase::removeChannelFiles()
{
    incoming_.removeFile();
    outgoing_.removeFile();
    releaseName(basename_);
}

void BrokerBase::stopExitWatch()
{
    std::unique_ptr<ProcessExitWatch> watch;
    {
        std::lock_guard<std::mutex> lock(exitWatchMutex_);
        watch.swap(exitWatch_);
    }
}

void BrokerBase::peerProcessEnded()
{
    if (peerExited_.exchange(true))
        return;
    // Nobody takes from the outgoing channel any more: a message still
    // counted there was never read. It is noted before any waiter wakes.
    if (outgoing_.fullSemaphore().count() > 0)
        unreadToken_ = outgoing_.messageHeader().waiter;
    thunkLog("BrokerBase : peer process %lld has ended\n", static_cast<long long>(incoming_.writerPid()));
    markShutdown();
}

bool BrokerBase::unreadAfterPeerExit(std::uint64_t token) const
{
    // Also a request written after the peer had ended (its writer passed the
    // shutdown check just before): it still stands in the channel, counted.
    return unreadToken_ == token
        || (!shutPosted_ && outgoing_.fullSemaphore().count() > 0 && outgoing_.messageHeader().waiter == token);
}

bool BrokerBase::slotHeldSince(std::uint64_t take) const
{
    // The slot can only be taken again after the peer freed it, which counts
    // a take: taken before and after, with no take between, it never was free.
    return outgoing_.emptySemaphore().count() == 0 && slotTakes_ == take
        && outgoing_.emptySemaphore().count() == 0;
}

bool BrokerBase::peerGone() const
{
    // The peer writes into this side's incoming channel; an id of 0 (not yet
    // written) is not watched.
    const std::int64_t pid = incoming_.writerPid();
    return pid > 0 && !processExists(pid);
}

// A Slave does not count the time its Master's process is stopped (a host
// suspended at the terminal reads nothing until it is resumed); a Master
// counts the time its application is stopped, which is how a hung one shows.
// A sender that may give up stops waiting once it does.
ChannelSemaphore::WaitResult BrokerBase::awaitChannel(const GiveUp& giveUp)
{
    CountedWait wait(kChannelWait, [this] { return isMaster_ || !processIsStopped(incoming_.writerPid()); });
    const auto cancelled = [&] { return shutdown_ || outgoing_.isShut() || peerGone() || (giveUp && giveUp()); };
    for (;;) {
        const auto result = outgoing_.emptySemaphore().wait(wait.sliceEnd(), cancelled);
        if (result != ChannelSemaphore::WaitResult::TimedOut || wait.passed())
            return result;
    }
}

bool BrokerBase::writeMessage(const char* operation, std::int32_t type, std::uint64_t replyTo,
                              std::uint64_t waiterToken, const void* data, std::int32_t length,
                              const GiveUp& giveUp, RequestTurn* turn, std::uint64_t* take)
{
    const auto givenUp = [&giveUp] { return giveUp && giveUp(); };
    if (!shutdown_) {
        const auto result = awaitChannel(giveUp);
        if (result == ChannelSemaphore::WaitResult::Taken) {
            const std::uint64_t number = ++slotTakes_;
            if (take)
                *take = number;
        }
        if (result == ChannelSemaphore::WaitResult::TimedOut) {
            thunkLogError("Writer: s_empty.timed_wait() failed");
            outgoing_.shutdown();
        }
        if (outgoing_.isShut()) {
            markShutdown();
        } else if (result == ChannelSemaphore::WaitResult::Cancelled && !shutdown_ && givenUp()) {
            thunkLog("BrokerBase::%s() : given up while the channel was taken, message %d not sent\n", operation,
                     type);
            return false;
        } else if (result == ChannelSemaphore::WaitResult::Cancelled && !shutdown_) {
            thunkLog("BrokerBase::%s() : peer process %lld is gone\n", operation,
                     static_cast<long long>(incoming_.writerPid()));
            peerProcessEnded();
        }
        if (result == ChannelSemaphore::WaitResult::Taken && !shutdown_) {
            // The writers of this process take turns on the channel; the peer
            // gives each turn back after reading the previous message.
            annotateAcquire(&outgoing_);
            outgoing_.writeMessage(replyTo, waiterToken, type, data, length);
            annotateRelease(&outgoing_);
            // The next writer's turn comes only after the peer has read this message.
            if (turn)
                turn->sent();
            outgoing_.fullSemaphore().post();
            return true;
        }
    }
    thunkLogDebug("BrokerBase::%s() : shutdown\n", operation);
    return false;
}

bool BrokerBase::send_message_async(std::int32_t type, std::uint64_t replyTo, const void* data,
                                    std::int32_t length, const GiveUp& giveUp)
{
    logMessage("send_message_async", type, replyTo, length);
    checkPayload("send_message_async", type, data, length);
    return writeMessage("send_message_async", type, replyTo, 0, data, length, giveUp);
}

void BrokerBase::send_message_sync(std::int32_t type, std::uint64_t replyTo, const void* data, std::int32_t length,
                                   Message& reply, int seconds)
{
    logMessage("send_message_sync", type, replyTo, length);
    checkPayload("send_message_sync", type, data, length);
    WaiterRegistration registration(waiters_);
    reply = Message();
    if (!writeMessage("send_message_sync", type, replyTo, registration.waiter().token, data, length))
        return;
    CountedWait wait(std::chrono::seconds(seconds > 0 ? seconds : 0));
    if (std::optional<Message> answer = awaitReply(registration.waiter(), wait)) {
        reply = std::move(*answer);
    } else if (!shutdown_) {
        thunkLogError("send_message_sync() timeout (%d seconds), msg %d", seconds, type);
        shutdown();
    }
}

BrokerBase::RequestResult BrokerBase::request(std::int32_t type, const void* data, std::int32_t length,
                                              std::chrono::milliseconds bound, const GiveUp& abandoned,
                                              RequestTurn* turn)
{
    logMessage("send_message_sync", type, 0, length);
    checkPayload("send_message_sync", type, data, length);
    WaiterRegistration registration(waiters_);
    const std::uint64_t token = registration.waiter().token;
    // The take that held the slot when this request began, then its own.
    std::uint64_t take = slotTakes_;
    const bool written = writeMessage("send_message_sync", type, 0, token, data, length, abandoned, turn, &take);
    // A write that did not happen: the peer's end is noted before the
    // connection is shut (by whichever thread saw it first), so it is asked
    // first; without either, only the sender's giving up stops a write.
    if (!written && !peerExited_)
        return shutdown_ ? ended(RequestEnd::ConnectionEnded) : abandonedResult(type, written, take);
    // A request the peer's end kept out of the channel waits as well until
    // the receiver has handed on what the peer left: its sender may end the
    // connection on this failure, which would drop a reply still unread.
    CountedWait wait(bound, [turn] { return !turn || turn->hasTurn(); });
    if (std::optional<Message> answer = awaitReply(registration.waiter(), wait, abandoned))
        return {std::move(*answer), RequestEnd::Answered};
    if (peerExited_)
        return ended(!written || unreadAfterPeerExit(token) ? RequestEnd::NotRead : RequestEnd::PeerEnded);
    if (abandoned && !shutdown_ && !wait.over())
        return abandonedResult(type, written, take);
    return ended(shutdown_ ? RequestEnd::ConnectionEnded : RequestEnd::TimedOut);
}

BrokerBase::RequestResult BrokerBase::abandonedResult(std::int32_t type, bool written, std::uint64_t take) const
{
    if (written)
        thunkLog("BrokerBase::request() : message %d abandoned by its sender\n", type);
    RequestResult result = ended(RequestEnd::Abandoned);
    if (result.end == RequestEnd::Abandoned) {
        // Taken once it no longer counts in the channel, or once a later
        // message went in (which needed it read).
        result.taken = written && (outgoing_.fullSemaphore().count() == 0 || slotTakes_ != take);
        result.channelHeld = slotHeldSince(take);
    }
    return result;
}

// A request that ended without its reply, for the reason `end` gives, unless
// the peer's breach of the protocol ended the connection: that comes first,
// also before the peer's end (a peer that broke it is ended by its master).
BrokerBase::RequestResult BrokerBase::ended(RequestEnd end) const
{
    RequestResult result {Message(), end};
    if (const std::optional<ChannelBreach> broken = breach()) {
        result.end = RequestEnd::Breach;
        result.breach = *broken;
    }
    return result;
}

std::optional<ChannelBreach> BrokerBase::breach() const
{
    std::lock_guard<std::mutex> lock(breachMutex_);
    return breach_;
}

// Noted before the connection ends, so that every request the end wakes
// finds it. Also called by the handler, on the receiver thread.
void BrokerBase::endOnBreach(const ChannelBreach& breach)
{
    {
        std::lock_guard<std::mutex> lock(breachMutex_);
        breach_ = breach;
    }
    endConnection();
}

// The reply; none when the connection ended (also because the peer's process
// is gone) and nothing more arrives, the bound passed or the sender gave up
// first. The peer is checked once a slice, and a sender that may give up is
// asked every kGiveUpSlice.
std::optional<Message> BrokerBase::awaitReply(Waiter& waiter, CountedWait& wait, const GiveUp& abandoned)
{
    std::unique_lock<std::mutex> lock(waiter.mutex);
    for (;;) {
        const auto wakeUp = abandoned ? std::min(wait.sliceEnd(), Clock::now() + kGiveUpSlice) : wait.sliceEnd();
        waiter.replied.wait_until(lock, wakeUp, [&] { return waiter.done || nothingMoreArrives(); });
        if (waiter.done)
            return std::move(waiter.reply);
        if (nothingMoreArrives())
            return std::nullopt;
        if (!shutdown_ && peerGone()) {
            lock.unlock();
            thunkLog("BrokerBase::send_message_sync() : peer process %lld is gone\n",
                     static_cast<long long>(incoming_.writerPid()));
            peerProcessEnded();
            lock.lock();
            continue;
        }
        if (wait.passed())
            return std::nullopt;
        if (abandoned) {
            // The sender's condition may call into its host: not under the waiter's lock.
            lock.unlock();
            const bool givenUp = abandoned();
            lock.lock();
            if (givenUp && !waiter.done)
                return std::nullopt;
        }
    }
}

void BrokerBase::receiver() noexcept
{
    receiverOfThisThread = this;
    try {
        receiveMessages();
    } catch (const std::exception& error) {
        thunkLog("BrokerBase::receiver() : %s\n", error.what());
        endConnection();
    } catch (...) {
        thunkLog("BrokerBase::receiver() : unknown exception\n");
        endConnection();
    }
    thunkLogDebug("BrokerBase::receiver() : shutdown\n");
    incoming_.emptySemaphore().post();
    receiverEnded_ = true;
    waiters_.wakeAll();
}

// Once the connection has ended, its receiver hands on nothing more when it
// has ended itself (after what an ended peer left), when the connection was
// ended from this side (which ends at once), or when the waiting sender runs
// on the receiver thread.
bool BrokerBase::nothingMoreArrives() const
{
    return shutdown_ && (receiverEnded_ || shutPosted_ || receiverOfThisThread == this);
}

// Whether the connection ended by the peer's end leaves a message to read:
// one the peer wrote whole (its count posted) before its process ended. The
// count is taken here unless the wait took it already. Only while neither
// side has shut the channel: a shutdown posts the count without a message,
// so a shut channel holds none that could be told apart.
bool BrokerBase::messageLeftByEndedPeer(bool taken)
{
    if (!peerExited_ || incoming_.isShut())
        return false;
    if (!taken && !incoming_.fullSemaphore().tryTake())
        return false;
    // A count taken after a shutdown was posted may be the shutdown's own.
    return !incoming_.isShut();
}

// Whether the count just taken stands for a message. Every writer of this
// system takes the channel's one slot before it writes and posts the count
// after, and the reader gives the slot back only after it has read, so the
// slot stands at 0 from a count's post until that message is read; only a
// shutdown also posts the slot, after it has marked the channel shut. A
// count met with the slot free was posted without a message, or for one
// written without taking the slot, or after the peer raised the slot by one
// (its writer's take then left it at one); a slot above one was raised by
// the peer. A live peer thus broke the protocol and the connection ends at
// once, with one line, whatever it keeps posting. A peer that has ended may
// have left any count: it is dropped, as the receiver ends anyway.
bool BrokerBase::countStandsForMessage(bool lastMessage)
{
    const std::uint32_t slot = incoming_.emptySemaphore().count();
    if (slot == 0)
        return true;
    // Read after the slot: a shutdown marks the channel before it posts.
    if (incoming_.isShut())
        return false;
    if (lastMessage) {
        const std::uint32_t rest = incoming_.fullSemaphore().takeAll();
        thunkLog("BrokerBase::receiver() : a count of %llu with the slot free, dropped\n",
                 static_cast<unsigned long long>(rest) + 1);
        return false;
    }
    if (slot == 1) {
        thunkLog("BrokerBase::receiver() : a count with the slot free, connection shut\n");
        endOnBreach({ChannelBreach::Kind::CountWithSlotFree});
    } else {
        thunkLog("BrokerBase::receiver() : the slot raised to %u, connection shut\n", slot);
        endOnBreach({ChannelBreach::Kind::SlotAboveOne});
    }
    return false;
}

void BrokerBase::receiveMessages()
{
    const auto channelShut = [this] { return shutdown_ || incoming_.isShut(); };
    for (;;) {
        ChannelSemaphore::WaitResult result = ChannelSemaphore::WaitResult::TimedOut;
        while (result == ChannelSemaphore::WaitResult::TimedOut)
            result = incoming_.fullSemaphore().wait(Clock::now() + kChannelWait, channelShut);
        if (incoming_.isShut()) {
            thunkLogDebug("Pump::Reader(): shutdown encountered\n");
            markShutdown();
        }
        // The channel holds one message: after the peer's end there is at
        // most one to read, whatever count the peer left.
        const bool lastMessage = shutdown_.load();
        if (lastMessage && !messageLeftByEndedPeer(result == ChannelSemaphore::WaitResult::Taken))
            return;
        if (!countStandsForMessage(lastMessage)) {
            if (lastMessage)
                return;
            continue;
        }
        if (lastMessage)
            thunkLog("BrokerBase::receiver() : reading the last message of the ended peer\n");

        const MessageHeader header = incoming_.messageHeader();
        if (header.size < 0 || header.size > kLargestPayload) {
            thunkLog("BrokerBase::receiver() : invalid size %d of message type %d, connection shut\n", header.size,
                     header.type);
            // An ended peer's last message: its end tells the requests why.
            if (lastMessage)
                endConnection();
            else
                endOnBreach({ChannelBreach::Kind::InvalidSize, header.size});
            return;
        }
        Message message;
        message.replyTo = header.replyTo;
        message.waiter = header.waiter;
        message.size = header.size;
        message.type = header.type;
        message.payload.assign(incoming_.payload(), incoming_.payload() + header.size);
        logMessage("receiver", message.type, message.replyTo, message.size);

        if (message.replyTo != 0) {
            if (waiters_.deliver(message.replyTo, message))
                thunkLogDebug("BrokerBase::receiver() : reply received\n");
            else
                thunkLogDebug("BrokerBase::receiver() : reply %llu of type %d has no waiter, dropped\n",
                              static_cast<unsigned long long>(header.replyTo), header.type);
        } else {
            dispatch(message);
        }
        incoming_.emptySemaphore().post();
        if (lastMessage)
            return;
    }
}

void BrokerBase::dispatch(Message& message)
{
    thunkLogDebug("BrokerBase::receiver() : dispatching...\n");
    try {
        handler_(message);
    } catch (const std::exception& error) {
        thunkLog("BrokerBase::receiver() : handler failed: %s\n", error.what());
    } catch (...) {
        thunkLog("BrokerBase::receiver() : handler failed\n");
    }
}

void BrokerBase::watchdog() noexcept
{
    try {
        std::unique_lock<std::mutex> lock(watchdogMutex_);
        while (!watchdogWake_.wait_for(lock, kWatchdogPeriod, [this] { return shutdown_.load(); })) {
            const std::int64_t master = watchedProcessId();
            if (master > 0 && !processExists(master)) {
                lock.unlock();
                thunkLogDebug("BrokerBase::watchdog() : master process %lld is gone\n",
                              static_cast<long long>(master));
                shutdown();
                return;
            }
        }
    } catch (...) {
        endConnection();
    }
}

}  // namespace Orvel::VRPC
