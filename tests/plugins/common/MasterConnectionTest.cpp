// The connection's steps against an in-process Slave: the handshake and the
// adoption of the reported process id, what the master handler does with
// messages that answer no request, and a request once the connection has ended.

#include "InProcessSlave.h"
#include "tests/support/FileText.h"
#include "tests/vrpc/VrpcTestFixture.h"

#include "plugins/common/MasterConnection.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace Pentimor::Test {
namespace {

using Pentimor::Plugins::MasterConnection;
namespace VRPC = Orvel::VRPC;

using MasterConnectionTest = VrpcTestFixture;

// A child that is never started; it records the ids it is asked to adopt
// and how often it is stopped (with its grace period) and killed.
class RecordingChild final : public Pentimor::Plugins::ApplicationChild {
public:
    bool start() override { return true; }
    bool isRunning() override { return true; }
    std::int64_t processIdentifier() override { return 0; }
    void adopt(std::int64_t reportedPid) override { adopted.push_back(reportedPid); }
    void stop() override { ++stops; }
    void kill() override { ++kills; }

    std::vector<std::int64_t> adopted;
    int stops = 0;
    int kills = 0;
};

std::vector<char> pidPayload(std::uint64_t pid, std::size_t size)
{
    std::vector<char> payload(size);
    std::memcpy(payload.data(), &pid, std::min(size, sizeof pid));
    return payload;
}

struct HandshakeCase {
    const char* name;
    std::int32_t answerType;
    std::vector<char> answerPayload;
    std::optional<std::int64_t> result;
    std::vector<std::int64_t> adopted;
};

std::ostream& operator<<(std::ostream& out, const HandshakeCase& testCase)
{
    return out << testCase.name;
}

class MasterHandshake : public VrpcTestFixture, public ::testing::WithParamInterface<HandshakeCase> {};

TEST_P(MasterHandshake, AdoptsOnlyAReportedIdOfAStartedApplication)
{
    RecordingChild child;
    MasterConnection connection(child);
    connection.openBroker(basename());
    InProcessSlave slave(basename(), [](VRPC::BrokerBase& broker, const VRPC::Message& request) {
        answer(broker, request, GetParam().answerType, GetParam().answerPayload);
    });

    EXPECT_EQ(connection.handshake(), GetParam().result);
    EXPECT_EQ(child.adopted, GetParam().adopted);
    connection.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MasterHandshake,
    ::testing::Values(HandshakeCase {"ReportedId", VRPC::S2M_Started, pidPayload(4242, 8), 4242, {4242}},
                      HandshakeCase {"ZeroId", VRPC::S2M_Started, pidPayload(0, 8), 0, {}},
                      HandshakeCase {"ShortPayload", VRPC::S2M_Started, pidPayload(4242, 4), 0, {}},
                      HandshakeCase {"OtherAnswer", VRPC::S2M_Ok, pidPayload(4242, 8), std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A child whose start gives a process, or none, that has ended before the
// master watches it: its exit descriptor is readable from the start.
class EndedChild final : public Pentimor::Plugins::ApplicationChild {
public:
    explicit EndedChild(bool started)
        : started_(started)
    {
    }
    bool start() override { return started_; }
    bool isRunning() override { return false; }
    std::int64_t processIdentifier() override { return started_ ? 4242 : 0; }
    void adopt(std::int64_t) override {}
    void stop() override {}
    int duplicateExitDescriptor() override
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return -1;
        ::close(ends[1]);
        return ends[0];
    }
    std::string endDescription() override { return "exited with status 1"; }

private:
    bool started_;
};

// However early the application ends, the master says how it ended; "did
// not start" is only for a start that gave no process at all.
TEST_F(MasterConnectionTest, AnApplicationThatEndedAtOnceIsDescribedByHowItEnded)
{
    EndedChild child(true);
    MasterConnection connection(child);
    connection.openBroker(basename());

    ASSERT_TRUE(connection.startChild());
    EXPECT_EQ(connection.handshake(), std::nullopt);
    EXPECT_EQ(connection.failureText(), "render application exited with status 1");
    connection.quit();
}

// A host that gives up the start of an application that never answers: the
// application is killed, the connection ends with its files, and nothing is
// taken for a failure.
TEST_F(MasterConnectionTest, AHandshakeGivenUpKillsTheApplicationAndEndsTheConnection)
{
    RecordingChild child;
    MasterConnection connection(child);
    connection.openBroker(basename());
    int asked = 0;

    EXPECT_THROW(connection.handshake([&asked] { return ++asked > 1; }), Pentimor::Plugins::RequestCancelled);
    EXPECT_EQ(child.kills, 1);
    EXPECT_FALSE(connection.broker().holdsBroker());
    EXPECT_EQ(namesIn(environment.path("rpc")), std::vector<std::string>());
    EXPECT_EQ(connection.failureText(), "");
    EXPECT_TRUE(alerts().empty());
}

TEST_F(MasterConnectionTest, AStartWithoutAProcessDidNotStart)
{
    EndedChild child(false);
    MasterConnection connection(child);
    connection.openBroker(basename());

    EXPECT_FALSE(connection.startChild());
    EXPECT_EQ(connection.failureText(), "the render application did not start");
    connection.quit();
}

// A request begun after another has ended the connection (the broker is
// gone) fails with a reason for the user; the broker's words stay in the log.
TEST_F(MasterConnectionTest, ARequestAfterTheConnectionEndedFailsWithItsReason)
{
    RecordingChild child;
    MasterConnection connection(child);
    connection.openBroker(basename());
    connection.quit();

    try {
        connection.request(VRPC::M2S_ParamsSetup, nullptr, 0);
        FAIL() << "the request was sent";
    } catch (const Pentimor::Plugins::RequestFailed& failure) {
        EXPECT_STREQ(failure.what(), "the connection to the render application has ended");
        EXPECT_FALSE(failure.notRead());
    }
    EXPECT_THAT(logText(), ::testing::HasSubstr("send_message_sync() - p is NULL"));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(MasterConnectionTest, MasterHandlerTakesTheQuitAnswerAndReportsAnythingElse)
{
    RecordingChild child;
    MasterConnection connection(child);
    connection.openBroker(basename());
    InProcessSlave slave(basename(), [](VRPC::BrokerBase&, const VRPC::Message&) {});

    // Unasked, as the application sends them: the answer to M2S_Quit, then
    // a message of another type.
    slave.broker().send_message_async(VRPC::S2M_Exiting, 0, nullptr, 0);
    slave.broker().send_message_async(VRPC::S2M_Ok, 0, nullptr, 0);
    // Messages reach the handler in order, and the alert is the last thing
    // it does for the second: once that is shown, both have been handled.
    ASSERT_TRUE(waitUntil([&] { return !alerts().empty(); }));

    EXPECT_EQ(connection.unexpectedMessages(), 1);
    EXPECT_THAT(logText(), ::testing::HasSubstr("]: masterDispatch: S2M_Exiting\n"));
    EXPECT_THAT(alerts(), ::testing::ElementsAre(::testing::EndsWith("Unexpected message from slave, id: 259")));
    connection.quit();
}

// Of the messages that answer no request the first is shown and the next
// ones only counted: nine leave the connection up, and a request is still
// answered. The tenth ends the connection as a breach of the protocol: the
// next request fails with it and the application is killed.
TEST_F(MasterConnectionTest, TheTenthMessageThatAnswersNoRequestEndsTheConnection)
{
    for (const int unasked : {9, 10}) {
        SCOPED_TRACE(unasked);
        const std::size_t alertsBefore = alerts().size();
        RecordingChild child;
        MasterConnection connection(child);
        connection.openBroker(basename());
        InProcessSlave slave(basename(), [](VRPC::BrokerBase& broker, const VRPC::Message& request) {
            answer(broker, request, VRPC::S2M_ParamStr);
        });
        for (int message = 0; message < unasked; ++message)
            slave.broker().send_message_async(VRPC::S2M_Ok, 0, nullptr, 0);
        ASSERT_TRUE(waitUntil([&] { return connection.unexpectedMessages() == unasked; }));

        if (unasked < 10) {
            EXPECT_EQ(connection.request(VRPC::M2S_ParamsSetup, nullptr, 0).type, VRPC::S2M_ParamStr);
            EXPECT_EQ(child.kills, 0);
        } else {
            try {
                connection.request(VRPC::M2S_ParamsSetup, nullptr, 0);
                FAIL() << "the request was answered";
            } catch (const Pentimor::Plugins::RequestFailed& failure) {
                EXPECT_STREQ(failure.what(),
                             "render application broke the connection protocol: it sent 10 "
                             "messages that answer no request");
            }
            EXPECT_EQ(child.kills, 1);
        }
        const std::vector<std::string> shown = alerts();
        EXPECT_THAT(std::vector<std::string>(shown.begin() + alertsBefore, shown.end()),
                    ::testing::ElementsAre(::testing::EndsWith("Unexpected message from slave, id: 259")));
        connection.quit();
    }
}

TEST_F(MasterConnectionTest, QuitEndsTheConnectionAndRemovesTheChannelFiles)
{
    RecordingChild child;
    MasterConnection connection(child);
    connection.openBroker(basename());
    EXPECT_TRUE(connection.broker().holdsBroker());

    connection.quit();
    EXPECT_FALSE(connection.broker().holdsBroker());
    EXPECT_FALSE(std::filesystem::exists(basename() + "_m2s"));
    EXPECT_FALSE(std::filesystem::exists(basename() + "_s2m"));
    connection.quit();  // a second quit has nothing to end
}

// The end of a connection after the host gave a request up. An application
// that took nothing from its channel from the request's start to the give-up
// reads nothing: it is sent no quit message (which would wait a second for
// the channel) and is ended at once, since it cannot end by itself. One that
// read the request is told to quit and given its grace period.
TEST_F(MasterConnectionTest, AnApplicationThatReadsNothingIsEndedWithoutTheQuitMessageOrItsGrace)
{
    const struct {
        const char* name;
        bool readsAfterHandshake;
        int stops;
        int kills;
    } cases[] = {{"reads nothing after its handshake", false, 0, 1},
                 {"reads the request and never answers", true, 1, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        RecordingChild child;
        MasterConnection connection(child);
        connection.openBroker(basename());
        std::atomic<int> received {0};
        InProcessSlave slave(basename(), [&](VRPC::BrokerBase& broker, const VRPC::Message& request) {
            ++received;
            if (request.type != VRPC::M2S_Handshake)
                return;
            answer(broker, request, VRPC::S2M_Started);
            // Keeps the channel's slot taken until this side ends.
            while (!row.readsAfterHandshake && !broker.connectionEnded())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        ASSERT_TRUE(connection.handshake().has_value());
        const std::int32_t code = VRPC::HostCode_AfterEffects;
        // Given up at once, or once the application has read the request
        // and freed its channel.
        const auto hostGaveUp = [&] {
            return !row.readsAfterHandshake
                || (received.load() == 2 && slave.broker().incomingPump().emptySemaphore().count() == 1);
        };
        EXPECT_THROW(connection.request(VRPC::M2S_ParamsSetup, &code, sizeof code, hostGaveUp),
                     Pentimor::Plugins::RequestCancelled);

        connection.end();
        EXPECT_EQ(child.stops, row.stops);
        EXPECT_EQ(child.kills, row.kills);
        EXPECT_FALSE(connection.broker().holdsBroker());
        EXPECT_EQ(namesIn(environment.path("rpc")), std::vector<std::string>());
    }
    EXPECT_TRUE(alerts().empty());
}

// The host code the connection holds reaches every application before any
// request but the handshake, once: a parameter set-up that carries it, and
// that the application answered or read, teaches it.
TEST_F(MasterConnectionTest, EveryApplicationLearnsTheHostCodeBeforeItsFirstOtherRequest)
{
    using Types = std::vector<std::int32_t>;
    const std::int32_t code = VRPC::HostCode_ATve;
    const struct {
        const char* name;
        Types sent;
        Types received;
    } cases[] = {
        {"a render first",
         {VRPC::M2S_Render, VRPC::M2S_Render},
         {VRPC::M2S_ParamsSetup, VRPC::M2S_Render, VRPC::M2S_Render}},
        {"the parameter set-up first",
         {VRPC::M2S_ParamsSetup, VRPC::M2S_UpdateUI},
         {VRPC::M2S_ParamsSetup, VRPC::M2S_UpdateUI}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        RecordingChild child;
        MasterConnection connection(child);
        connection.setHostCode(code);
        connection.openBroker(basename());
        ASSERT_TRUE(connection.startChild());
        std::mutex mutex;
        Types received;
        std::vector<char> lastHostCode;
        InProcessSlave slave(basename(), [&](VRPC::BrokerBase& broker, const VRPC::Message& request) {
            if (request.type != VRPC::M2S_Handshake) {
                std::lock_guard<std::mutex> lock(mutex);
                received.push_back(request.type);
                if (request.type == VRPC::M2S_ParamsSetup)
                    lastHostCode = request.payload;
            }
            answer(broker, request, request.type == VRPC::M2S_Handshake ? VRPC::S2M_Started : VRPC::S2M_Ok);
        });
        ASSERT_TRUE(connection.handshake().has_value());
        for (const std::int32_t type : row.sent)
            connection.request(type, &code, sizeof code);
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(received, row.received);
        EXPECT_EQ(lastHostCode, pidPayload(std::uint32_t(code), sizeof code));
        connection.quit();
    }
}

}  // namespace
}  // namespace Pentimor::Test
