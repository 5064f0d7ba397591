/*
 * Runs the service Slave as a real child process and drives it over a VRPC broker as its Master,
 * checking the type and payload bytes of each reply. Each test's SetUp creates the broker under a
 * fresh shared name and spawns the Slave with that name and the log paths. Requests are
 * synchronous, with a 60 second bound. Most tests handshake first, then end by sending Quit and
 * waiting for a normal exit. renderPayload builds each render request as a header, then the
 * parameter text, then the pixel rows.
 */
#include "service/DescriptionTree.h"
#include "service/PresetList.h"
#include "service/RenderReply.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "VRPC/Broker.h"
#include "VRPC/ChildProcess.h"
#include "VRPC/Message.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/PropertyTreeText.h"
#include "VRPC/SharedName.h"
#include "VRPC/ThunkLog.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Pentimor {
namespace {

namespace VRPC = Orvel::VRPC;

// Bounds every wait, so that a broken Slave fails the test instead of hanging it.
constexpr int kReplySeconds = 60;

// The bytes of a value as a message payload, in this machine's byte order.
template <typename T>
std::string bytesOf(const T& value)
{
    // These are raw bytes, so structs and integers travel exactly as they are laid out in memory
    // here; the Slave must share this byte order and layout.
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// The shared name is picked once per process, in the folder of the first
// test's environment, so the tests of this suite share one environment.
class ServiceDispatcherProcess : public ::testing::Test {
protected:
    static void SetUpTestSuite() { environment = std::make_unique<Pentimor::Test::ScopedTestEnvironment>(); }
    static void TearDownTestSuite() { environment.reset(); }

    void SetUp() override
    {
        const auto& env = *environment;
        VRPC::setLogTag('M');
        VRPC::setLogPaths(env.path("master.log"), env.path("app.log"));
        const std::string name = VRPC::sharedName();
        // Messages the Slave sends without a request go to an empty handler, which does nothing
        // with them.
        VRPC::createBroker(&master, name, true, [](VRPC::Message&) {});
        // The Slave gets the same app.log path as the Master, so both write to one application
        // log.
        slave = VRPC::ChildProcess::spawn(SERVICE_SLAVE_PATH, {name, env.path("slave.log"), env.path("app.log")});
        ASSERT_TRUE(slave);
    }

    void TearDown() override
    {
        VRPC::destroyBroker(&master);
        // slave is null when spawning failed in SetUp; otherwise it is stopped with a 5 second
        // bound.
        if (slave)
            slave->stop(std::chrono::seconds(5));
    }

    VRPC::Message request(std::int32_t type, const std::string& payload)
    {
        VRPC::Message reply;
        VRPC::send_message_sync(&master, type, 0, payload.data(), std::int32_t(payload.size()), reply,
                                kReplySeconds);
        return reply;
    }

    void handshake()
    {
        const std::int32_t ownPid = ::getpid();
        // The Master's pid goes out as 4 bytes, and the Slave answers with its own pid in 8 bytes.
        const VRPC::Message reply = request(VRPC::M2S_Handshake, bytesOf(ownPid));
        ASSERT_EQ(reply.type, VRPC::S2M_Started);
        ASSERT_EQ(reply.payload.size(), 8u);
        std::uint64_t slavePid = 0;
        std::memcpy(&slavePid, reply.payload.data(), 8);
        EXPECT_EQ(slavePid, std::uint64_t(slave->processIdentifier()));
    }

    // Waits until the Slave has ended and returns its wait status.
    int slaveExit()
    {
        // At most 60 × 50 = 3000 sleeps of 20 ms, the same 60 seconds as a request; with no exit
        // status by then the result is -1.
        for (int i = 0; i < kReplySeconds * 50 && slave->isRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return slave->exitStatus().value_or(-1);
    }

    static std::string text(const VRPC::Message& reply)
    {
        return std::string(reply.payload.begin(), reply.payload.end());
    }

    static inline std::unique_ptr<Pentimor::Test::ScopedTestEnvironment> environment;
    VRPC::BrokerHolder master;
    std::unique_ptr<VRPC::ChildProcess> slave;
};

std::string renderPayload(const std::string& values, const std::string& rows, int width, int height)
{
    // The header is zeroed first, so any field not set here goes as zero; textLength marks where
    // the parameter text ends and the rows begin in the payload.
    VRPC::RenderRequestHeader header {};
    header.width = width;
    header.height = height;
    header.textLength = std::int32_t(values.size());
    header.bytesPerChannel = 1;
    return bytesOf(header) + values + rows;
}

TEST_F(ServiceDispatcherProcess, HandshakeSetupRenderChangeAndQuit)
{
    handshake();

    const std::int32_t hostCode = VRPC::HostCode_OpenFx;
    const VRPC::Message description = request(VRPC::M2S_ParamsSetup, bytesOf(hostCode));
    EXPECT_EQ(description.type, VRPC::S2M_ParamStr);
    EXPECT_EQ(text(description), VRPC::serialize(describeParameters(presetList())));

    const std::string values = "param\n{\n    id 2\n    value 5\n}\n";
    // 9 × 9 pixels of 4 one-byte channels make 324 bytes, each filled with i * 7 wrapped to a
    // byte.
    std::string rows(9 * 9 * 4, '\0');
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = char(i * 7);
    const VRPC::Message painted = request(VRPC::M2S_Render, renderPayload(values, rows, 9, 9));
    ASSERT_EQ(painted.type, VRPC::S2M_Rendered);
    ASSERT_EQ(painted.payload.size(), 8 + rows.size());
    // The reply is an 8-byte status header of zeros followed by the rows, which must equal the
    // input byte for byte.
    EXPECT_EQ(text(painted), std::string(8, '\0') + rows);

    // The rows are the same 324 bytes, but a height of 10 needs 360. The Slave refuses, with its
    // failure status in the first 4 bytes and a reason text after byte 8.
    const VRPC::Message refused = request(VRPC::M2S_Render, renderPayload(values, rows, 9, 10));
    ASSERT_EQ(refused.type, VRPC::S2M_Rendered);
    ASSERT_GE(refused.payload.size(), 8u);
    std::int32_t status = 0;
    std::memcpy(&status, refused.payload.data(), 4);
    EXPECT_EQ(status, kRenderFailedStatus);
    EXPECT_EQ(text(refused).substr(8), "the render request does not describe its frame") << "its reason, no rows";

    // Three 32-bit integers come before the text of the changed parameter.
    const std::int32_t changedHeader[3] = {2, 0, 0};
    const std::string selector = "param\n{\n    id 27\n    value 4\n}\n";
    const VRPC::Message changes = request(VRPC::M2S_ParamChanged, bytesOf(changedHeader) + selector);
    EXPECT_EQ(changes.type, VRPC::S2M_ParamChanges);
    EXPECT_EQ(text(changes), "param\n{\n    id 27\n    value 1\n}\n");

    // An 8-byte payload, shorter than that 12-byte header, still gets a ParamChanges reply, but
    // with no text.
    const VRPC::Message shortChange = request(VRPC::M2S_ParamChanged, std::string(8, '\0'));
    EXPECT_EQ(shortChange.type, VRPC::S2M_ParamChanges);
    EXPECT_TRUE(shortChange.payload.empty());

    const VRPC::Message updated = request(VRPC::M2S_UpdateUI, "param\n{\n    id 23\n    value 0\n}\n");
    EXPECT_EQ(updated.type, VRPC::S2M_ParamChanges);
    EXPECT_EQ(text(updated),
              "param\n{\n    id 24\n    hidden true\n    disabled true\n    supervise true\n}\n"
              "param\n{\n    id 25\n    hidden true\n    disabled true\n    supervise true\n}\n");

    EXPECT_EQ(request(VRPC::M2S_DoDialog, "").type, VRPC::S2M_Ok);

    VRPC::send_message_async(&master, VRPC::M2S_Quit, 0, nullptr, 0);
    const int exit = slaveExit();
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0) << exit;
}

TEST_F(ServiceDispatcherProcess, RendersFromTwoHostThreadsReachTheirOwnWaiters)
{
    handshake();
    // Each thread sends a frame filled with a different byte, 'a' or 'b', so a reply delivered to
    // the wrong waiter would show the other byte.
    const auto frame = [](char seed) {
        std::string rows(9 * 9 * 4, seed);
        return rows;
    };
    VRPC::Message replies[2];
    std::thread hostThreads[2];
    for (int i = 0; i < 2; ++i)
        hostThreads[i] = std::thread(
            [&, i] { replies[i] = request(VRPC::M2S_Render, renderPayload("", frame(char('a' + i)), 9, 9)); });
    for (auto& thread : hostThreads)
        thread.join();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(replies[i].type, VRPC::S2M_Rendered);
        EXPECT_EQ(text(replies[i]), std::string(8, '\0') + frame(char('a' + i)));
    }
    VRPC::send_message_async(&master, VRPC::M2S_Quit, 0, nullptr, 0);
    const int exit = slaveExit();
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0) << exit;
}

TEST_F(ServiceDispatcherProcess, UnexpectedMessageEndsTheConnectionAndTheSlaveExitsNormally)
{
    handshake();
    // The Slave must end on this unexpected message type and still exit with code 0.
    VRPC::send_message_async(&master, 8, 0, nullptr, 0);
    const int exit = slaveExit();
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0) << exit;
}

TEST_F(ServiceDispatcherProcess, AHandshakeWithoutAProcessIdKeepsWatchingTheMaster)
{
    // A 3-byte payload is too short to hold a pid, and -5 is no process; both still get Started.
    const VRPC::Message reply = request(VRPC::M2S_Handshake, std::string(3, '\0'));
    EXPECT_EQ(reply.type, VRPC::S2M_Started);
    const std::int32_t noPid = -5;
    EXPECT_EQ(request(VRPC::M2S_Handshake, bytesOf(noPid)).type, VRPC::S2M_Started);
    // The Slave still takes this process for its Master: it answers after the
    // 20 ms loop had every chance to see a bad watched id.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The Slave is still running 200 ms later and still answers requests, which shows it did not
    // stop because of the bad ids.
    EXPECT_TRUE(slave->isRunning());
    const std::int32_t hostCode = 4;
    EXPECT_EQ(request(VRPC::M2S_ParamsSetup, bytesOf(hostCode)).type, VRPC::S2M_ParamStr);
}

TEST_F(ServiceDispatcherProcess, HostCodeFourPaintsWithTheSelectedPresetUntilAnotherCodeComes)
{
    handshake();
    // The preset selector on the second built-in preset, the sliders far from it.
    const std::string values = "param\n{\n    id 27\n    value 3\n}\nparam\n{\n    id 2\n    value 9\n}\n";
    std::string rows(24 * 16 * 4, '\0');
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = char((i * 37) ^ (i >> 5));
    const std::string frame = renderPayload(values, rows, 24, 16);
    // The expected payloads are computed in this process with the same renderReplyPayload and
    // preset list. They must differ, so that the checks below can tell the two host codes apart.
    const auto paintedFor = [&](int hostCode) {
        const std::vector<char> reply = renderReplyPayload(frame.data(), frame.size(), hostCode, presetList());
        return std::string(reply.begin(), reply.end());
    };
    const std::string withPreset = paintedFor(VRPC::HostCode_ATve);
    const std::string withSliders = paintedFor(VRPC::HostCode_OpenFx);
    ASSERT_NE(withPreset, withSliders);

    const auto setUpFor = [&](const std::string& payload) {
        EXPECT_EQ(request(VRPC::M2S_ParamsSetup, payload).type, VRPC::S2M_ParamStr);
    };
    const auto render = [&] { return text(request(VRPC::M2S_Render, frame)); };
    const std::int32_t presetHost = VRPC::HostCode_ATve;  // renders follow the preset selector
    const std::int32_t openFx = VRPC::HostCode_OpenFx;
    setUpFor(bytesOf(presetHost));
    EXPECT_EQ(render(), withPreset);
    setUpFor("");  // no host code: the last one stays
    EXPECT_EQ(render(), withPreset);
    setUpFor(bytesOf(openFx));
    EXPECT_EQ(render(), withSliders);

    VRPC::send_message_async(&master, VRPC::M2S_Quit, 0, nullptr, 0);
    const int exit = slaveExit();
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0) << exit;
}

}  // namespace
}  // namespace Pentimor
