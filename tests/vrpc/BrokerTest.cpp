// One connection (or two) inside the test process: sends, replies, limits,
// shutdown and time-outs.
#include "InProcessConnection.h"
#include "PeerProcess.h"
#include "VrpcTestFixture.h"

#include "VRPC/Broker.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/ChannelLayout.h"
#include "VRPC/ChildProcess.h"
#include "VRPC/SharedName.h"

#include <fcntl.h>

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <numeric>
#include <random>
#include <regex>
#include <thread>

using namespace Orvel::VRPC;
using Pentimor::Test::eventually;
using Pentimor::Test::InProcessConnection;

namespace {

// Each test builds a Master and Slave pair, mostly an InProcessConnection with a handler lambda or
// one of the functor Slaves below, sends through send_message_sync, send_message_async or
// BrokerBase::request, and checks the reply, the log text and the alerts. sendSync and
// sendSyncInBackground hide the size cast and the reply out-parameter, the second running the send
// on a std::async thread. BlockingSlave parks its handler until release(), which lets a test keep
// the channel taken while other senders wait. The last test drives a BrokerBase whose peer is a
// spawned child process. kHangGuard bounds each wait for a background sender before the assertion
// fails.
constexpr auto kHangGuard = std::chrono::seconds(20);

class BrokerTest : public Pentimor::Test::VrpcTestFixture {};

// Copies the characters without a terminating null, so bytes("host") is four bytes, which is the
// reply size the round-trip test expects.
std::vector<char> bytes(const std::string& text)
{
    return std::vector<char>(text.begin(), text.end());
}

// Sends with waiter 0 and returns the reply that send_message_sync fills in; the size is narrowed
// to int32_t, so a vector one byte over kLargestPayload reaches the broker's size check as a plain
// length. The default of 0 seconds is what most tests pass; only the time-out test passes 1.
Message sendSync(BrokerHolder& broker, std::int32_t type, const std::vector<char>& data, int seconds = 0)
{
    Message reply;
    send_message_sync(&broker, type, 0, data.data(), static_cast<std::int32_t>(data.size()), reply, seconds);
    return reply;
}

// Runs a synchronous send on its own thread.
std::future<Message> sendSyncInBackground(BrokerHolder& broker, std::int32_t type, std::vector<char> data)
{
    // The broker holder is captured by reference and the data by copy, so the caller must keep the
    // holder alive until the future is ready, while the payload belongs to the lambda.
    return std::async(std::launch::async, [&broker, type, data] { return sendSync(broker, type, data); });
}

// A Slave that counts the requests and never answers.
struct SilentSlave {
    // Leaving the Message unanswered makes a synchronous send on the Master run into its time-out,
    // which the time-out test relies on.
    void operator()(BrokerBase&, Message&) { ++requests; }
    std::atomic<int> requests {0};
};

// A Slave whose handler holds the channel with its first request until released.
class BlockingSlave {
public:
    // requests is raised before blocking, so a test that sees requests >= 1 knows the handler is
    // parked. Once release() has run, every later call returns at once because the flag stays
    // true; no call answers its request.
    void operator()(BrokerBase&, Message&)
    {
        ++requests;
        std::unique_lock<std::mutex> lock(mutex_);
        released_.wait(lock, [this] { return isReleased_; });
    }
    // The flag is set under the mutex before notify_all, so a waiter cannot test the predicate
    // between the set and the notify and miss the wake-up.
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        isReleased_ = true;
        released_.notify_all();
    }
    std::atomic<int> requests {0};

private:
    std::mutex mutex_;
    std::condition_variable released_;
    // Only ever changes from false to true, and only under mutex_.
    bool isReleased_ = false;
};

TEST_F(BrokerTest, RoundTripWritesProcessIdsAndRemovesTheFiles)
{
    const std::string name = basename();
    {
        InProcessConnection connection(name, Pentimor::Test::echo);
        // echo answers with the request's type plus 256 and the same payload; the log lines below
        // show M2S_ParamsSetup as type 3 and its answer as 259, logged as S2M_Ok.
        const Message reply = sendSync(connection.master, M2S_ParamsSetup, bytes("host"));
        EXPECT_EQ(reply.type, M2S_ParamsSetup + 256);
        EXPECT_EQ(reply.size, 4);
        EXPECT_EQ(std::string(reply.payload.begin(), reply.payload.end()), "host");
        // The reply carries the link to its request in replyTo, not in waiter.
        EXPECT_EQ(reply.waiter, 0u);
        EXPECT_NE(reply.replyTo, 0u);

        // Both pumps' writer and the watched process are this process, because an
        // InProcessConnection runs the Master and the Slave side by side in it.
        EXPECT_EQ(connection.master->outgoingPump().writerPid(), ::getpid());
        EXPECT_EQ(connection.master->incomingPump().writerPid(), ::getpid());
        EXPECT_EQ(watchedProcessId(), ::getpid());
        // The channel files are the base name with _m2s and _s2m added, and they exist only while
        // the connection lives.
        EXPECT_TRUE(std::filesystem::exists(name + "_m2s"));
        EXPECT_TRUE(std::filesystem::exists(name + "_s2m"));
    }
    // Leaving the block destroyed the connection, and with it both channel files.
    EXPECT_FALSE(std::filesystem::exists(name + "_m2s"));
    EXPECT_FALSE(std::filesystem::exists(name + "_s2m"));
    const std::string log = logText();
    EXPECT_NE(log.find("BrokerBase ctor, [Master] basename = " + name), std::string::npos);
    EXPECT_NE(log.find("BrokerBase::send_message_sync() : type = 3 [M2S_ParamsSetup] (4 bytes), [none]"),
              std::string::npos);
    EXPECT_NE(log.find("BrokerBase::receiver() : type = 259 [S2M_Ok] (4 bytes), [waiter]"), std::string::npos);
    EXPECT_NE(log.find("Successfully removed " + name + "_m2s"), std::string::npos);
}

TEST_F(BrokerTest, LargestPayloadPassesAndOneByteMoreIsRefused)
{
    InProcessConnection connection(basename(), Pentimor::Test::echo);
    std::vector<char> largest(static_cast<std::size_t>(kLargestPayload));
    // iota gives every byte a value from a wrapping sequence, so a shifted or cut payload would
    // not compare equal.
    std::iota(largest.begin(), largest.end(), 0);
    const Message reply = sendSync(connection.master, M2S_UpdateUI, largest);
    EXPECT_EQ(reply.type, M2S_UpdateUI + 256);
    EXPECT_EQ(reply.size, kLargestPayload);
    EXPECT_TRUE(reply.payload == largest);

    // One byte more is refused before anything is sent, by the synchronous and the asynchronous
    // send alike, each with its own message.
    largest.push_back(0);
    try {
        sendSync(connection.master, M2S_UpdateUI, largest);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "send_message_sync -- too big data");
    }
    try {
        // send_message_async takes the raw length, so kLargestPayload + 1 is passed against the
        // grown vector's data.
        send_message_async(&connection.master, M2S_UpdateUI, 0, largest.data(), kLargestPayload + 1);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "send_message_async -- too big data");
    }
    // The refused sends left the connection usable.
    EXPECT_EQ(sendSync(connection.master, M2S_Render, {}).type, M2S_Render + 256);
}

TEST_F(BrokerTest, RefusesMissingBrokersAndBadPayloads)
{
    InProcessConnection connection(basename(), Pentimor::Test::echo);
    // A default BrokerHolder holds no broker, which gives the "p is NULL" case as opposed to a
    // null holder pointer.
    BrokerHolder empty;
    const char data[4] = {};
    struct Case {
        BrokerHolder* holder;
        const void* data;
        std::int32_t length;
        const char* syncError;
        const char* asyncError;
    };
    // Each case has exactly one bad argument, and both the synchronous and the asynchronous call
    // must throw that case's own text.
    const Case cases[] = {
        {nullptr, data, 4, "send_message_sync() - this is NULL", "send_message_async() - this is NULL"},
        {&empty, data, 4, "send_message_sync() - p is NULL", "send_message_async() - p is NULL"},
        {&connection.master, data, -1, "send_message_sync -- negative data size",
         "send_message_async -- negative data size"},
        {&connection.master, nullptr, 4, "send_message_sync() - extra is NULL",
         "send_message_async() - extra is NULL"},
    };
    for (const Case& c : cases) {
        Message reply;
        try {
            send_message_sync(c.holder, M2S_Render, 0, c.data, c.length, reply, 0);
            ADD_FAILURE() << c.syncError;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.syncError);
        }
        try {
            send_message_async(c.holder, M2S_Render, 0, c.data, c.length);
            ADD_FAILURE() << c.asyncError;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.asyncError);
        }
    }
    // After all the refusals the connection still answers.
    EXPECT_EQ(sendSync(connection.master, M2S_Render, {}).type, M2S_Render + 256);
    // The refusal of a null holder logs type 5 (M2S_Render), waiter 0, the data pointer and the
    // length; the pointer differs from run to run, so it is matched by a pattern.
    EXPECT_TRUE(
        std::regex_search(logText(), std::regex(R"(send_message_sync\( 5, 0, 0x[0-9a-f]+, 4 \) - this is NULL)")));
    EXPECT_NE(logText().find("send_message_async( 5 ) - extra is NULL, xlen = 4"), std::string::npos);
}

TEST_F(BrokerTest, ConcurrentSendersEachReceiveTheirOwnReply)
{
    // The Slave answers on threads of its own, in any order, like renders.
    std::mutex answersMutex;
    std::vector<std::thread> answers;
    {
        // The handler only starts a thread per request, under answersMutex, so it returns at once
        // and later requests arrive while earlier ones are still unanswered.
        InProcessConnection connection(basename(), [&](BrokerBase& slave, Message& request) {
            std::lock_guard<std::mutex> lock(answersMutex);
            // The request is moved into the thread; seeding the generator from the waiter gives
            // each answer its own delay under 2 ms, which mixes up the order of the replies.
            answers.emplace_back([&slave, request = std::move(request)] {
                std::mt19937 random(static_cast<unsigned>(request.waiter));
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
                // The answer names request.waiter, which is what routes each reply back to the
                // sender that is waiting for it.
                slave.send_message_async(S2M_Rendered, request.waiter, request.payload.data(), request.size);
            });
        });
        std::vector<std::future<bool>> senders;
        // 4 senders times 40 rounds make 160 requests, each with a payload unique to its sender
        // and round, such as "2:17", so a reply handed to the wrong sender fails the payload
        // check.
        for (int sender = 0; sender < 4; ++sender) {
            senders.push_back(std::async(std::launch::async, [&connection, sender] {
                bool allOwn = true;
                for (int round = 0; round < 40; ++round) {
                    const auto data = bytes(std::to_string(sender) + ":" + std::to_string(round));
                    const Message reply = sendSync(connection.master, M2S_Render, data);
                    allOwn = allOwn && reply.type == S2M_Rendered && reply.payload == data;
                }
                return allOwn;
            }));
        }
        for (auto& sender : senders)
            EXPECT_TRUE(sender.get());
        // The answer threads hold a reference to the Slave broker, so they are joined inside the
        // block, before the connection is destroyed.
        std::lock_guard<std::mutex> lock(answersMutex);
        for (std::thread& answer : answers)
            answer.join();
    }
}

// A sender that gives up stops waiting, for its answer or for the channel,
// without ending the connection: the answer that comes later is dropped and
// the next request gets its own.
TEST_F(BrokerTest, ASenderThatGivesUpLeavesTheConnectionUp)
{
    // Requests other than M2S_ParamChanged and M2S_DoDialog are kept in held without an answer, so
    // the test can answer them late itself.
    std::mutex heldMutex;
    std::vector<Message> held;
    BlockingSlave blocking;
    InProcessConnection connection(basename(), [&](BrokerBase& slave, Message& request) {
        if (request.type == M2S_ParamChanged)
            return Pentimor::Test::echo(slave, request);
        if (request.type == M2S_DoDialog)
            return blocking(slave, request);
        std::lock_guard<std::mutex> lock(heldMutex);
        held.push_back(std::move(request));
    });
    const auto slaveHolds = [&] {
        std::lock_guard<std::mutex> lock(heldMutex);
        return !held.empty();
    };
    const std::vector<char> frame = bytes("frame");
    // With slaveHolds as the give-up predicate, the request ends as Abandoned once the Slave holds
    // the frame, before any answer exists.
    const BrokerBase::RequestResult waitingForTheAnswer = connection.master->request(
        M2S_Render, frame.data(), std::int32_t(frame.size()), std::chrono::seconds(0), slaveHolds);
    EXPECT_EQ(waitingForTheAnswer.end, BrokerBase::RequestEnd::Abandoned);
    EXPECT_FALSE(connection.master->connectionEnded());
    {
        // The late answer goes to the abandoned request's waiter; the next request must still get
        // its own echo, and nothing may show up in connection.unexpected().
        std::lock_guard<std::mutex> lock(heldMutex);
        connection.slave()->send_message_async(S2M_Rendered, held.front().waiter, frame.data(),
                                               std::int32_t(frame.size()));
    }
    const std::vector<char> edit = bytes("edit");
    const BrokerBase::RequestResult answered = connection.master->request(
        M2S_ParamChanged, edit.data(), std::int32_t(edit.size()), std::chrono::seconds(0));
    EXPECT_EQ(answered.end, BrokerBase::RequestEnd::Answered);
    EXPECT_EQ(answered.reply.payload, edit);
    EXPECT_TRUE(connection.unexpected().empty());

    // While the Slave's handler holds the dialog, the channel stays taken: a
    // further sender gives up while it waits for the channel.
    auto dialog = sendSyncInBackground(connection.master, M2S_DoDialog, {});
    // Waits until the dialog's handler is parked, so the channel is known to be taken.
    ASSERT_TRUE(eventually([&] { return blocking.requests >= 1; }));
    const BrokerBase::RequestResult waitingForTheChannel = connection.master->request(
        M2S_Render, frame.data(), std::int32_t(frame.size()), std::chrono::seconds(0), [] { return true; });
    EXPECT_EQ(waitingForTheChannel.end, BrokerBase::RequestEnd::Abandoned);
    // An asynchronous send given up the same way must also leave the connection up and raise no
    // alert.
    connection.master->send_message_async(M2S_Quit, 0, nullptr, 0, [] { return true; });
    EXPECT_FALSE(connection.master->connectionEnded());
    EXPECT_TRUE(alerts().empty());
    // Releasing the handler lets the dialog request finish its handling; shutdownBroker then wakes
    // its sender, whose future must become ready within kHangGuard.
    blocking.release();
    shutdownBroker(connection.master.get());
    ASSERT_EQ(dialog.wait_for(kHangGuard), std::future_status::ready);
}

TEST_F(BrokerTest, ShutdownWakesEveryWaitingSenderWithoutAnAlert)
{
    BlockingSlave blocking;
    // std::ref hands the broker this very BlockingSlave, which holds a mutex and cannot be copied,
    // so release() below reaches the handler the broker calls.
    InProcessConnection connection(basename(), std::ref(blocking));
    // The first request is held by the Slave's handler, the second waits in
    // the channel, the others wait for the channel.
    std::vector<std::future<Message>> senders;
    for (int sender = 0; sender < 4; ++sender)
        senders.push_back(sendSyncInBackground(connection.master, M2S_Render, bytes("frame")));
    ASSERT_TRUE(eventually([&] { return blocking.requests >= 1; }));
    // The asynchronous sender also queues for the channel and must return once the shutdown
    // starts.
    auto asyncSender = std::async(std::launch::async,
                                  [&] { send_message_async(&connection.master, M2S_Quit, 0, nullptr, 0); });

    shutdownBroker(connection.master.get());
    for (auto& sender : senders) {
        ASSERT_EQ(sender.wait_for(kHangGuard), std::future_status::ready);
        const Message reply = sender.get();
        // Every waiting synchronous sender wakes with an empty reply of type Msg_None.
        EXPECT_EQ(reply.type, Msg_None);
        EXPECT_TRUE(reply.payload.empty());
    }
    ASSERT_EQ(asyncSender.wait_for(kHangGuard), std::future_status::ready);
    // A shutdown shows no alert, unlike a time-out.
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(connection.master->connectionEnded());
    blocking.release();
    // Releasing the handler lets the Slave side reach its own end, which is polled for.
    EXPECT_TRUE(eventually([&] { return connection.slave()->connectionEnded(); }));

    // Later sends return at once with nothing.
    EXPECT_EQ(sendSync(connection.master, M2S_DoDialog, {}).type, Msg_None);
    EXPECT_NE(logText().find("BrokerBase::send_message_sync() : shutdown"), std::string::npos);
}

TEST_F(BrokerTest, TimeOutAlertsOnceAndEndsBothSides)
{
    SilentSlave silent;
    InProcessConnection connection(basename(), std::ref(silent));
    // The Slave never answers, so this one-second send runs into its time-out.
    const Message reply = sendSync(connection.master, M2S_Handshake, bytes("pid!"), 1);
    EXPECT_EQ(reply.type, Msg_None);
    // The time-out shows exactly one alert naming the one-second limit, and it ends the connection
    // on both sides, not only the sender's.
    const auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("send_message_sync() timeout (1 seconds), msg 1"), std::string::npos);
    EXPECT_TRUE(connection.master->connectionEnded());
    EXPECT_TRUE(eventually([&] { return connection.slave()->connectionEnded(); }));
    // The time-out joined the receiver already; destruction joins nothing twice.
    destroyBroker(&connection.master);
    // destroyBroker leaves the holder empty.
    EXPECT_FALSE(connection.master);
}

TEST_F(BrokerTest, HandlerExceptionLeavesTheConnectionUp)
{
    std::atomic<int> calls {0};
    // Only the first handler call throws; the broker logs the exception and later requests are
    // answered as usual.
    InProcessConnection connection(basename(), [&](BrokerBase& slave, Message& request) {
        if (calls++ == 0)
            throw std::runtime_error("handler trouble");
        Pentimor::Test::echo(slave, request);
    });
    // The asynchronous send goes first so that its handling is the call that throws; the
    // synchronous echo afterwards shows the connection survived.
    send_message_async(&connection.master, M2S_ParamChanged, 0, "x", 1);
    EXPECT_EQ(sendSync(connection.master, M2S_ParamChanged, bytes("y")).type, M2S_ParamChanged + 256);
    EXPECT_NE(logText().find("handler failed: handler trouble"), std::string::npos);
}

TEST_F(BrokerTest, OneConnectionEndingLeavesAnotherOneUp)
{
    InProcessConnection first(basename("first"), Pentimor::Test::echo);
    InProcessConnection second(basename("second"), Pentimor::Test::echo);
    shutdownBroker(first.master.get());
    // isShutdown() is true after the first broker's shutdown, yet only that broker's sends come
    // back as Msg_None, while the second still answers.
    EXPECT_TRUE(isShutdown());
    EXPECT_TRUE(first.master->connectionEnded());
    EXPECT_FALSE(second.master->connectionEnded());
    EXPECT_EQ(sendSync(second.master, M2S_ParamsSetup, bytes("3")).type, M2S_ParamsSetup + 256);
    EXPECT_EQ(sendSync(first.master, M2S_ParamsSetup, bytes("3")).type, Msg_None);
}

TEST_F(BrokerTest, NewMasterOnTheSameNameKeepsItsFiles)
{
    const std::string name = basename();
    BrokerHolder master;
    // Creating again on the same holder and name replaces the first Master; the files still exist
    // afterwards, so the replaced broker did not remove the files the new one made under that
    // name.
    createBroker(&master, name, true, [](Message&) {});
    createBroker(&master, name, true, [](Message&) {});
    EXPECT_TRUE(std::filesystem::exists(name + "_m2s"));
    EXPECT_TRUE(std::filesystem::exists(name + "_s2m"));
    destroyBroker(&master);
    EXPECT_FALSE(std::filesystem::exists(name + "_m2s"));
}

// The empty file that reserves the process's shared name lives as long as a
// Master broker on it: no file is left once the broker has ended, and the
// next connection reserves the same name again.
TEST_F(BrokerTest, AMastersNameStaysReservedWhileItLivesAndNoFileIsLeft)
{
    const std::string name = sharedName();
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    // Counts every entry in the shared name's folder, which the test expects to hold nothing else.
    const auto files = [&folder] {
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    };
    for (int connection = 0; connection < 2; ++connection) {
        EXPECT_TRUE(std::filesystem::exists(name)) << connection;
        BrokerHolder master;
        createBroker(&master, name, true, [](Message&) {});
        EXPECT_EQ(files(), 3) << "the name and the two channels";
        destroyBroker(&master);
        // Destroying the broker removed the reservation file as well as the channels, yet
        // sharedName() hands back the same name and makes its file again, which the next round
        // checks first.
        EXPECT_EQ(files(), 0) << connection;
        EXPECT_EQ(sharedName(), name) << "reserved again";
    }
    // The last reservation is removed by hand, since no broker ended after it was made.
    std::filesystem::remove(name);
}

}  // namespace

namespace {

// A Master broker whose peer is a child process that never reads: a request
// waits until the child's end (watched through its process descriptor), which
// ends it as not read; without the end it runs into its bound, and the
// connection stays up.
TEST_F(BrokerTest, ARequestEndsWithThePeerProcessOrItsBound)
{
    // A sleeping child lives long enough for both requests and never reads the channel.
    std::unique_ptr<ChildProcess> peer = ChildProcess::spawn("/bin/sleep", {"600"});
    ASSERT_TRUE(peer);
    ASSERT_GE(peer->exitDescriptor(), 0);
    BrokerBase broker(basename(), true, [](Message&) {});
    // The broker gets a close-on-exec duplicate of the exit descriptor, so peer keeps its own.
    broker.watchPeerExit(::fcntl(peer->exitDescriptor(), F_DUPFD_CLOEXEC, 0));

    const std::vector<char> payload = bytes("frame");
    // A 50 ms bound ends the unread request as TimedOut and, unlike the synchronous time-out,
    // leaves the connection up.
    const BrokerBase::RequestResult timedOut = broker.request(
        M2S_ParamChanged, payload.data(), std::int32_t(payload.size()), std::chrono::milliseconds(50));
    EXPECT_EQ(timedOut.end, BrokerBase::RequestEnd::TimedOut);
    EXPECT_FALSE(broker.connectionEnded());

    // The kill comes 100 ms later from another thread, while this thread is blocked in request().
    std::thread killer([&peer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        peer->kill();
    });
    // The channel still holds the first request, unread: this one waits for
    // a free channel until the peer has ended.
    const BrokerBase::RequestResult ended = broker.request(M2S_Render, payload.data(),
                                                           std::int32_t(payload.size()), std::chrono::seconds(0));
    killer.join();
    // The peer's end finishes the waiting request as NotRead with an empty reply and ends the
    // connection.
    EXPECT_EQ(ended.end, BrokerBase::RequestEnd::NotRead);
    EXPECT_EQ(ended.reply.type, Msg_None);
    EXPECT_TRUE(broker.peerExited());
    EXPECT_TRUE(broker.connectionEnded());
}

}  // namespace
