// Faults across processes, with tools/vrpc-peer as the other side: peers that
// die, hostile channel contents and breaches of the channel protocol, honest
// traffic at load, stray replies, shutdown during a send, a
// reply or a count of messages left by a peer that ended and the Slave's
// watchdog racing the broker's destruction.
#include "InProcessConnection.h"
#include "PeerProcess.h"
#include "VrpcTestFixture.h"

#include "VRPC/Broker.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/ChannelBreach.h"
#include "VRPC/ChannelLayout.h"
#include "VRPC/ChildProcess.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <future>
#include <optional>
#include <thread>

using namespace Orvel::VRPC;
using Pentimor::Test::eventually;
using Pentimor::Test::PeerProcess;

namespace {

constexpr auto kHangGuard = std::chrono::seconds(20);

class PeerFaultTest : public Pentimor::Test::VrpcTestFixture {
protected:
    // A Master broker in the test process that records what is not a reply.
    void createMaster()
    {
        createBroker(&master, basename(), true, [this](Message& message) {
            std::lock_guard<std::mutex> lock(receivedMutex);
            received.push_back(message.type);
        });
    }

    std::vector<std::int32_t> receivedTypes()
    {
        std::lock_guard<std::mutex> lock(receivedMutex);
        return received;
    }

    std::future<Message> sendInBackground(std::int32_t type, std::string text)
    {
        return std::async(std::launch::async, [this, type, text] {
            Message reply;
            send_message_sync(&master, type, 0, text.data(), static_cast<std::int32_t>(text.size()), reply, 0);
            return reply;
        });
    }

    Message send(std::int32_t type, const std::string& text) { return sendInBackground(type, text).get(); }

    // Writes one message with any header into a channel file of the test's connection.
    std::string writeHostile(const std::string& suffix, std::uint64_t replyTo, std::int64_t size,
                             std::int32_t type, std::int64_t payloadBytes)
    {
        PeerProcess hostile({"hostile", basename() + suffix, std::to_string(replyTo), "0", std::to_string(size),
                             std::to_string(type), std::to_string(payloadBytes)});
        const std::string output = hostile.readRest();
        hostile.wait();
        return output;
    }

    std::mutex receivedMutex;
    std::vector<std::int32_t> received;
    // Last, so that its receiver thread has ended before the record goes away.
    BrokerHolder master;
};

std::string text(const Message& message)
{
    return std::string(message.payload.begin(), message.payload.end());
}

int countOccurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(PeerFaultTest, SlaveEndsWhenItsMasterDiesMidMessage)
{
    struct Case {
        std::vector<std::string> action;
        bool reap;  // false leaves the dead Master a zombie
    };
    const Case cases[] = {
        {{"sync", "5", "100000", "0"}, true},
        {{"sync", "5", "100000", "0"}, false},
        {{"partial"}, true},
    };
    for (const Case& c : cases) {
        setWatchedProcessId(0);
        std::vector<std::string> arguments {"master", basename()};
        arguments.insert(arguments.end(), c.action.begin(), c.action.end());
        PeerProcess peer(arguments);
        ASSERT_TRUE(peer.waitForLine("ready"));
        std::atomic<int> requests {0};
        BrokerHolder slave;
        createBroker(&slave, basename(), false, [&](Message&) { ++requests; });
        EXPECT_EQ(watchedProcessId(), peer.pid());
        if (c.action[0] == "sync") {
            ASSERT_TRUE(eventually([&] { return requests == 1; }));
        }

        peer.kill();
        if (c.reap)
            peer.wait();
        EXPECT_TRUE(eventually([&] { return slave->connectionEnded(); }));
        EXPECT_TRUE(isShutdown());
        destroyBroker(&slave);
    }
    EXPECT_NE(logText().find("BrokerBase dtor, basename = " + basename()), std::string::npos);
}

TEST_F(PeerFaultTest, SyncSendEndsWhenTheSlaveDies)
{
    for (const bool reap : {true, false}) {
        createMaster();
        PeerProcess slave({"slave", basename(), "silent"});
        ASSERT_TRUE(slave.waitForLine("ready"));
        auto sender = sendInBackground(M2S_Render, "frame");
        ASSERT_TRUE(slave.waitForLine("request 5 5"));
        slave.kill();
        if (reap)
            slave.wait();
        ASSERT_EQ(sender.wait_for(kHangGuard), std::future_status::ready);
        EXPECT_EQ(sender.get().type, Msg_None);
        EXPECT_TRUE(master->connectionEnded());
        EXPECT_EQ(send(M2S_DoDialog, "").type, Msg_None);
        destroyBroker(&master);
    }
    EXPECT_TRUE(alerts().empty());
    EXPECT_NE(logText().find("is gone"), std::string::npos);
}

TEST_F(PeerFaultTest, HostileSizesEndTheConnectionWithoutReadingThem)
{
    for (const std::int64_t size :
         {std::int64_t(-1), std::int64_t(INT_MIN), std::int64_t(kLargestPayload) + 1, std::int64_t(INT_MAX)}) {
        createMaster();
        EXPECT_EQ(writeHostile("_s2m", 0, size, S2M_Rendered, 64), "written\n");
        EXPECT_TRUE(eventually([&] { return master->connectionEnded(); })) << size;
        destroyBroker(&master);
    }
    EXPECT_TRUE(receivedTypes().empty());
    EXPECT_NE(logText().find("invalid size -1 of message type 260, connection shut"), std::string::npos);
}

// A live peer that breaks the protocol of the channel it writes into: it
// posts the count of waiting messages without a message (with the slot free,
// or after one message written in it), again and again until the channel is
// shut; it raises the slot above one and answers; it writes an impossible
// size. The connection ends at the first breach with one line in the log,
// whatever the peer keeps posting; a request waiting fails at once with the
// breach, and so does a request sent after it.
TEST_F(PeerFaultTest, ABreachOfTheChannelProtocolEndsTheConnectionAtOnce)
{
    using End = BrokerBase::RequestEnd;
    using Kind = ChannelBreach::Kind;
    constexpr std::int32_t kToHandler = 999;
    // The log may grow by the debug lines of the messages, never by the posts.
    constexpr std::size_t kMostLogBytes = 16 * 1024;
    struct Case {
        const char* name;
        std::vector<std::string> options;
        bool requestWaiting;
        std::int32_t size;
        Kind kind;
        const char* logLine;
        int handed;  // messages handed to the handler before the breach
    };
    const Case cases[] = {
        {"counts, slot free, request waiting",
         {"--no-slot", "--keep-posting"},
         true,
         5,
         Kind::CountWithoutMessage,
         "a count without a message, connection shut",
         0},
        {"counts, slot free",
         {"--no-slot", "--keep-posting"},
         false,
         5,
         Kind::CountWithoutMessage,
         "a count without a message, connection shut",
         0},
        {"counts, slot held, request waiting",
         {"--keep-posting"},
         true,
         5,
         Kind::CountWithoutMessage,
         "a count without a message, connection shut",
         1},
        {"counts, slot held",
         {"--keep-posting"},
         false,
         5,
         Kind::CountWithoutMessage,
         "a count without a message, connection shut",
         1},
        {"slot raised, answering the request",
         {"--slot", "1000"},
         true,
         5,
         Kind::SlotAboveOne,
         "the slot raised to 999, connection shut",
         0},
        {"size below 0, request waiting",
         {},
         true,
         -1,
         Kind::InvalidSize,
         "invalid size -1 of message type 260, connection shut",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t logBefore = logText().size();
        {
            std::lock_guard<std::mutex> lock(receivedMutex);
            received.clear();
        }
        createMaster();
        const auto request = [this] {
            return std::async(std::launch::async,
                              [this] { return master->request(M2S_Render, "frame", 5, std::chrono::seconds(0)); });
        };
        std::future<BrokerBase::RequestResult> waiting;
        std::uint64_t token = 0;
        if (c.requestWaiting) {
            waiting = request();
            // The peer reads the request.
            ASSERT_TRUE(eventually([&] { return master->outgoingPump().fullSemaphore().tryTake(); }));
            token = master->outgoingPump().messageHeader().waiter;
        }
        const bool answers = c.kind != Kind::CountWithoutMessage;
        std::vector<std::string> arguments {
            "hostile", basename() + "_s2m",    std::to_string(answers ? token : 0),
            "0",       std::to_string(c.size), std::to_string(answers ? S2M_Rendered : kToHandler),
            "5"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        PeerProcess hostile(arguments);
        const bool keepsPosting = std::find(c.options.begin(), c.options.end(), "--keep-posting")
            != c.options.end();
        EXPECT_EQ(hostile.readRest(), keepsPosting ? "written\nshut\n" : "written\n");
        EXPECT_EQ(hostile.wait(), 0);

        ASSERT_TRUE(eventually([&] { return master->connectionEnded(); }));
        ASSERT_TRUE(master->breach().has_value());
        EXPECT_EQ(master->breach()->kind, c.kind);
        if (c.kind == Kind::InvalidSize) {
            EXPECT_EQ(master->breach()->size, c.size);
        }
        std::vector<std::future<BrokerBase::RequestResult>> failing;
        if (c.requestWaiting)
            failing.push_back(std::move(waiting));
        failing.push_back(request());
        for (std::future<BrokerBase::RequestResult>& sender : failing) {
            ASSERT_EQ(sender.wait_for(kHangGuard), std::future_status::ready);
            const BrokerBase::RequestResult result = sender.get();
            EXPECT_EQ(result.end, End::Breach);
            EXPECT_EQ(result.breach.kind, c.kind);
            EXPECT_EQ(result.reply.type, Msg_None);
        }
        EXPECT_EQ(static_cast<int>(receivedTypes().size()), c.handed);
        destroyBroker(&master);

        const std::string log = logText().substr(logBefore);
        EXPECT_EQ(countOccurrences(log, "connection shut"), 1) << log;
        EXPECT_NE(log.find(c.logLine), std::string::npos) << log;
        EXPECT_LT(log.size(), kMostLogBytes);
    }
    EXPECT_TRUE(alerts().empty());
}

// Honest traffic never looks like a breach: four threads of this side send
// requests and messages as fast as they can while four threads of the peer
// answer each as soon as it comes, on a loaded machine. Every request is
// answered, every message handed on, and the connection stays up.
TEST_F(PeerFaultTest, HonestMessagesFromManyThreadsOnEachSideAtLoadNeverEndTheConnection)
{
    constexpr int kSenders = 4;
    constexpr int kMessagesPerSender = 400;
    createMaster();
    PeerProcess slave({"slave", basename(), "parallel-echo"});
    ASSERT_TRUE(slave.waitForLine("ready"));

    std::atomic<bool> loaded {true};
    std::vector<std::thread> load;
    for (unsigned core = 0; core < std::max(2u, std::thread::hardware_concurrency()); ++core)
        load.emplace_back([&loaded] {
            while (loaded.load(std::memory_order_relaxed))
                std::this_thread::yield();
        });
    std::atomic<int> answered {0};
    std::vector<std::thread> senders;
    for (int sender = 0; sender < kSenders; ++sender)
        senders.emplace_back([&, sender] {
            for (int index = 0; index < kMessagesPerSender; ++index) {
                const std::string payload = std::to_string(sender) + "/" + std::to_string(index);
                // Every other message waits for its answer; the others come
                // back to the handler.
                if (index % 2 == 0) {
                    const BrokerBase::RequestResult result =
                        master->request(M2S_ParamChanged, payload.data(),
                                        static_cast<std::int32_t>(payload.size()), std::chrono::seconds(0));
                    if (result.end == BrokerBase::RequestEnd::Answered && text(result.reply) == payload)
                        ++answered;
                } else {
                    master->send_message_async(M2S_ParamChanged, 0, payload.data(),
                                               static_cast<std::int32_t>(payload.size()));
                }
            }
        });
    for (std::thread& sender : senders)
        sender.join();
    constexpr int kEach = kSenders * kMessagesPerSender / 2;
    EXPECT_TRUE(eventually([&] { return static_cast<int>(receivedTypes().size()) == kEach; }));
    loaded = false;
    for (std::thread& thread : load)
        thread.join();

    EXPECT_EQ(answered, kEach);
    EXPECT_EQ(receivedTypes(), std::vector<std::int32_t>(kEach, S2M_ParamChanges));
    EXPECT_FALSE(master->connectionEnded());
    EXPECT_FALSE(master->breach().has_value());
    EXPECT_EQ(logText().find("connection shut"), std::string::npos);
    send_message_async(&master, M2S_Quit, 0, nullptr, 0);
    EXPECT_TRUE(slave.waitForLine("ended"));
    EXPECT_EQ(slave.wait(), 0);
}

TEST_F(PeerFaultTest, MasterPassesUnknownTypesOnAndDropsStrayReplies)
{
    createMaster();
    EXPECT_EQ(writeHostile("_s2m", 0, 64, 999, 64), "written\n");
    EXPECT_EQ(writeHostile("_s2m", 987654321, 8, S2M_Rendered, 8), "written\n");
    EXPECT_EQ(writeHostile("_s2m", 0, kLargestPayload, -5, 0), "written\n");
    EXPECT_TRUE(eventually([&] { return receivedTypes().size() == 2; }));
    EXPECT_EQ(receivedTypes(), (std::vector<std::int32_t> {999, -5}));
    EXPECT_FALSE(master->connectionEnded());
    EXPECT_NE(logText().find("reply 987654321 of type 260 has no waiter, dropped"), std::string::npos);
}

TEST_F(PeerFaultTest, SlaveEndsOnUnknownTypesAndHostileSizes)
{
    for (const std::int64_t size : {std::int64_t(0), std::int64_t(-7)}) {
        createMaster();
        PeerProcess slave({"slave", basename(), "echo"});
        ASSERT_TRUE(slave.waitForLine("ready"));
        EXPECT_EQ(send(M2S_ParamsSetup, "3").type, S2M_ParamStr);
        EXPECT_EQ(writeHostile("_m2s", 0, size, 999, 0), "written\n");
        EXPECT_TRUE(slave.waitForLine("ended"));
        EXPECT_EQ(slave.wait(), 0);
        EXPECT_TRUE(eventually([&] { return master->connectionEnded(); }));
        destroyBroker(&master);
    }
}

TEST_F(PeerFaultTest, DuplicateAndUnknownReplyTokensAreDropped)
{
    createMaster();
    PeerProcess slave({"slave", basename(), "duplicate"});
    ASSERT_TRUE(slave.waitForLine("ready"));
    for (const std::string request : {"first", "second", "third"}) {
        const Message reply = send(M2S_ParamChanged, request);
        EXPECT_EQ(reply.type, S2M_ParamChanges);
        EXPECT_EQ(text(reply), request);
    }
    EXPECT_FALSE(master->connectionEnded());
    EXPECT_TRUE(receivedTypes().empty());
    EXPECT_NE(logText().find("has no waiter, dropped"), std::string::npos);
}

TEST_F(PeerFaultTest, ShutdownDuringASyncSendEndsItWithoutAnAlert)
{
    // Ended here while waiting, and ended by the Slave on a request.
    for (const std::string behaviour : {"silent", "quit"}) {
        createMaster();
        PeerProcess slave({"slave", basename(), behaviour});
        ASSERT_TRUE(slave.waitForLine("ready"));
        auto sender = sendInBackground(M2S_Render, "frame");
        ASSERT_TRUE(slave.waitForLine("request 5 5"));
        if (behaviour == "silent")
            shutdownBroker(master.get());
        ASSERT_EQ(sender.wait_for(kHangGuard), std::future_status::ready);
        EXPECT_EQ(sender.get().type, Msg_None);
        EXPECT_TRUE(slave.waitForLine("ended"));
        EXPECT_EQ(slave.wait(), 0);
        destroyBroker(&master);
    }
    EXPECT_TRUE(alerts().empty());
}

// What a peer that read a request left in the channel of its replies when its
// process ended.
enum class Left {
    WholeReply,    // written and counted, by vrpc-peer's hostile writer
    PartOfAReply,  // the channel taken and the header written, never counted
    Nothing,
};

// Runs vrpc-peer's hostile writer, which writes one message of five payload
// bytes into `channel`, leaves `fullCount` as the count of waiting messages
// when one is given, and ends; the descriptor that tells its end.
int endedWriter(const std::string& channel, std::uint64_t replyTo, std::int32_t type,
                std::optional<std::uint32_t> fullCount = std::nullopt)
{
    std::vector<std::string> arguments {
        "hostile", channel, std::to_string(replyTo), "0", "5", std::to_string(type), "5"};
    if (fullCount)
        arguments.push_back(std::to_string(*fullCount));
    PeerProcess writer(arguments);
    const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, writer.pid(), 0));
    EXPECT_EQ(writer.readRest(), "written\n");
    EXPECT_EQ(writer.wait(), 0);
    return descriptor;
}

// A process that writes the reply to `token` whole into the channel and ends,
// or one that ends at once; the descriptor that tells its end (-1 when none).
int endedPeer(Left left, const std::string& replies, std::uint64_t token)
{
    if (left == Left::WholeReply)
        return endedWriter(replies, token, S2M_Rendered);
    const std::unique_ptr<ChildProcess> peer = ChildProcess::spawn("/bin/true", {});
    if (!peer || peer->exitDescriptor() < 0)
        return -1;
    const int descriptor = ::fcntl(peer->exitDescriptor(), F_DUPFD_CLOEXEC, 0);
    EXPECT_TRUE(eventually([&] { return !peer->isRunning(); }));
    return descriptor;
}

// The order that lost replies: the peer writes its reply and ends, and the
// Master notes the end before its receiver reads the reply. The receiver is
// started only once the end is noted (or the connection is shut here). A
// reply written whole still answers its request; a reply cut short or none
// fails it with the peer's end as soon as the receiver has looked; a
// shutdown of this side ends the request at once, reply or not.
TEST_F(PeerFaultTest, AReplyTheEndedPeerWroteWholeIsDelivered)
{
    using End = BrokerBase::RequestEnd;
    struct Case {
        Left left;
        bool shutHere;  // this side shuts the connection instead of noting the peer's end
        End end;
    };
    const Case cases[] = {
        {Left::WholeReply, false, End::Answered},
        {Left::PartOfAReply, false, End::PeerEnded},
        {Left::Nothing, false, End::PeerEnded},
        {Left::WholeReply, true, End::ConnectionEnded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        BrokerBase broker(
            basename(), true, [](Message&) {}, BrokerBase::ReceiverStart::Later);
        auto sender = std::async(std::launch::async, [&broker] {
            return broker.request(M2S_Render, "frame", 5, std::chrono::seconds(0));
        });
        // The peer reads the request.
        ASSERT_TRUE(eventually([&] { return broker.outgoingPump().fullSemaphore().tryTake(); }));
        const std::uint64_t token = broker.outgoingPump().messageHeader().waiter;
        if (c.left == Left::PartOfAReply) {
            Pump& replies = broker.incomingPump();
            ASSERT_TRUE(replies.emptySemaphore().tryTake());
            replies.writeMessage(token, 0, S2M_Rendered, "frame", 5);
        }
        const int peer = endedPeer(c.left, broker.incomingPump().path(), token);
        ASSERT_GE(peer, 0);

        if (c.shutHere) {
            ::close(peer);
            broker.shutdown();
            ASSERT_EQ(sender.wait_for(kHangGuard), std::future_status::ready);
        } else {
            broker.watchPeerExit(peer);
            // The watch notes the end first and then ends the connection.
            ASSERT_TRUE(eventually([&] { return broker.peerExited(); }));
            EXPECT_TRUE(eventually([&] { return broker.connectionEnded(); }));
            // Nothing is read yet, so nothing is decided yet.
            EXPECT_EQ(sender.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
        }
        broker.startReceiver();
        ASSERT_EQ(sender.wait_for(kHangGuard), std::future_status::ready);
        const BrokerBase::RequestResult result = sender.get();
        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(text(result.reply), c.end == End::Answered ? "ZZZZZ" : "");
        EXPECT_EQ(result.reply.type, c.end == End::Answered ? S2M_Rendered : Msg_None);
    }
}

// A peer that writes one message, leaves the count of waiting messages at
// its largest and ends. The channel holds one message, so it is handed on
// once, whatever the count says, and the connection ends as at any end of
// the peer: the receiver ends, so that a request sent after the end fails at
// once as unread. The receiver reads either once the end is noted or all
// along, before the end is noted: then the count that stands after the
// message is a live peer's breach of the protocol, which ends the
// connection, and the requests fail with it.
TEST_F(PeerFaultTest, ACountTheEndedPeerLeftHandsOnItsMessageOnce)
{
    using End = BrokerBase::RequestEnd;
    using Start = BrokerBase::ReceiverStart;
    constexpr std::uint64_t kNoWaiter = 987654321;
    struct Case {
        bool reply;           // else a message for the handler
        bool requestWaiting;  // a request the peer has read waits for its reply
        Start start;
    };
    const Case cases[] = {
        {true, true, Start::Later},       {true, false, Start::Later},       {false, true, Start::Later},
        {false, false, Start::Later},     {true, true, Start::WithBroker},   {true, false, Start::WithBroker},
        {false, true, Start::WithBroker}, {false, false, Start::WithBroker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        std::atomic<int> handed {0};
        BrokerBase broker(
            basename(), true, [&handed](Message&) { ++handed; }, c.start);
        const auto request = [&broker] {
            return std::async(std::launch::async, [&broker] {
                return broker.request(M2S_Render, "frame", 5, std::chrono::seconds(0));
            });
        };
        // A request that does not end fails the case instead of hanging it.
        const auto ends = [&broker](std::future<BrokerBase::RequestResult>& sender) {
            if (sender.wait_for(kHangGuard) == std::future_status::ready)
                return true;
            broker.shutdown();
            return false;
        };
        std::future<BrokerBase::RequestResult> sender;
        std::uint64_t token = kNoWaiter;
        if (c.requestWaiting) {
            sender = request();
            // The peer reads the request.
            ASSERT_TRUE(eventually([&] { return broker.outgoingPump().fullSemaphore().tryTake(); }));
            token = broker.outgoingPump().messageHeader().waiter;
        }
        const int peer = endedWriter(broker.incomingPump().path(), c.reply ? token : 0,
                                     c.reply ? S2M_Rendered : 999, UINT32_MAX);
        ASSERT_GE(peer, 0);
        const bool breach = c.start == Start::WithBroker;
        if (breach) {
            ASSERT_TRUE(eventually([&] { return broker.breach().has_value(); }));
        }
        broker.watchPeerExit(peer);
        ASSERT_TRUE(eventually([&] { return broker.peerExited(); }));
        broker.startReceiver();

        if (c.requestWaiting) {
            ASSERT_TRUE(ends(sender));
            const BrokerBase::RequestResult result = sender.get();
            EXPECT_EQ(result.end, c.reply ? End::Answered : breach ? End::Breach : End::PeerEnded);
            EXPECT_EQ(text(result.reply), c.reply ? "ZZZZZ" : "");
        }
        std::future<BrokerBase::RequestResult> afterTheEnd = request();
        ASSERT_TRUE(ends(afterTheEnd));
        EXPECT_EQ(afterTheEnd.get().end, breach ? End::Breach : End::NotRead);
        EXPECT_EQ(handed, c.reply ? 0 : 1);
    }
}

TEST_F(PeerFaultTest, DestructionRacesTheWatchdog)
{
    // The watchdog finds the Master gone about 3 seconds after the Slave
    // starts; the broker is destroyed around that moment.
    for (const int delay : {2950, 3000, 3050}) {
        setWatchedProcessId(0);
        PeerProcess peer({"master", basename(), "wait"});
        ASSERT_TRUE(peer.waitForLine("ready"));
        BrokerHolder slave;
        createBroker(&slave, basename(), false, [](Message&) {});
        peer.kill();
        peer.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        destroyBroker(&slave);
        EXPECT_FALSE(slave);
    }
}

TEST_F(PeerFaultTest, EchoingSlaveProcessAnswersEveryRequest)
{
    createMaster();
    PeerProcess slave({"slave", basename(), "echo"});
    ASSERT_TRUE(slave.waitForLine("ready"));
    const std::int32_t pid = static_cast<std::int32_t>(::getpid());
    const Message started = send(M2S_Handshake, std::string(reinterpret_cast<const char*>(&pid), sizeof pid));
    EXPECT_EQ(started.type, S2M_Started);
    ASSERT_EQ(started.size, 8);
    std::uint64_t slavePid = 0;
    std::memcpy(&slavePid, started.payload.data(), sizeof slavePid);
    EXPECT_EQ(slavePid, static_cast<std::uint64_t>(slave.pid()));
    EXPECT_EQ(master->incomingPump().writerPid(), slave.pid());

    send_message_async(&master, M2S_Quit, 0, nullptr, 0);
    EXPECT_TRUE(slave.waitForLine("ended"));
    EXPECT_EQ(slave.wait(), 0);
}

}  // namespace
