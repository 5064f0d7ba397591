// The render application against a hostile Master of the same user:
// tools/vrpc-peer creates the channels, the application connects, and the
// peer sends what no plug-in sends. The application stays up and answers the
// next ordinary render correctly (or ends in order where a broken message
// ends the connection), and no channel file is left behind.
#include "AppProcess.h"
#include "PeerProcess.h"

#include "service/ParamId.h"
#include "service/ParamSettings.h"
#include "service/PresetList.h"
#include "service/RenderReply.h"
#include "service/ValuesText.h"
#include "tools/render-frame/FrameRequest.h"

#include "plugins/common/ParamChangedRequest.h"
#include "VRPC/ChildProcess.h"
#include "VRPC/Message.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/ThunkLog.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

using namespace Pentimor::HostSupport;
using namespace Pentimor::RenderFrame;

namespace Pentimor::Test {
namespace {

namespace VRPC = Orvel::VRPC;

constexpr int kFrameSide = 64;

// A frame of varied colours, so that a painted frame differs from its input.
FrameImage testFrame()
{
    FrameImage frame {kFrameSide, kFrameSide, {}};
    for (int y = 0; y < kFrameSide; ++y) {
        for (int x = 0; x < kFrameSide; ++x)
            frame.pixels.insert(frame.pixels.end(),
                                {255, std::uint8_t(x * 4), std::uint8_t(y * 4), std::uint8_t((x * y) % 256)});
    }
    return frame;
}

// The values text of the Default sliders, with some values replaced by text.
std::string valuesText(const std::map<int, std::string>& replaced = {})
{
    std::string text;
    for (std::size_t slot = 0; slot < kDefaultParamSettings.size(); ++slot) {
        const int id = paramIdOfSlot(slot);
        const auto value = replaced.find(id);
        text += "param\n{\n    id " + std::to_string(id) + "\n    value "
            + (value != replaced.end() ? value->second : std::to_string(kDefaultParamSettings[slot])) + "\n}\n";
    }
    return text;
}

std::string bytes(const std::vector<char>& data)
{
    return std::string(data.begin(), data.end());
}

std::string renderPayload(const std::string& values)
{
    return bytes(frameRequest(testFrame(), values).payload());
}

std::string changePayload(const std::string& values)
{
    return bytes(Pentimor::Plugins::paramChangedPayload({ParamFactor, 0, 0}, values));
}

// A text nested far deeper than any tree of the system, under the length limit.
std::string deeplyNested()
{
    constexpr std::size_t kLevels = 170000;
    std::string text;
    for (std::size_t level = 0; level < kLevels; ++level)
        text += "a { ";
    return text + std::string(kLevels, '}');
}

// Far over the length limit of a values text.
std::string hugeValues()
{
    std::string text;
    while (text.size() < 8 * kMaxValuesTextLength)
        text += valuesText();
    return text;
}

const std::string kHashKeys = "\"#include\" 1\n#include \"/etc/passwd\"\nparam\n{\n    id 4\n    value 20\n}\n";

// One line for the scripted peer. "@" in the line stands for the file of the
// payload; the peer's answer must begin with `answer`, and a render reply's
// status, when given, must be `status`.
struct Step {
    std::string line;
    std::string payload;
    std::string answer;
    std::optional<std::int32_t> status;
};

Step request(std::int32_t type, std::string payload, std::int32_t answerType,
             std::optional<std::int32_t> status = std::nullopt)
{
    return {"sync " + std::to_string(type) + " @", std::move(payload), "reply " + std::to_string(answerType) + " ",
            status};
}

enum class Outcome {
    Answers,  // the application answers the next ordinary render
    Ends,     // the application ends the connection and exits in order
};

struct HostileCase {
    const char* what;
    std::vector<Step> steps;
    Outcome outcome;
};

std::vector<HostileCase> hostileCases()
{
    using namespace VRPC;
    const std::int32_t kOk = 0;
    const std::int32_t kFailed = kRenderFailedStatus;
    RenderRequestHeader lying {};
    lying.width = 1 << 20;
    lying.height = 1 << 20;
    lying.textLength = -5;
    lying.bytesPerChannel = 1;
    const std::string lyingHeader(reinterpret_cast<const char*>(&lying), sizeof lying);
    return {
        {"deeply nested values text",
         {request(M2S_ParamChanged, changePayload(deeplyNested()), S2M_ParamChanges),
          request(M2S_UpdateUI, deeplyNested(), S2M_ParamChanges),
          request(M2S_Render, renderPayload(deeplyNested()), S2M_Rendered)},
         Outcome::Answers},
        {"values text over the length limit",
         {request(M2S_ParamChanged, changePayload(hugeValues()), S2M_ParamChanges),
          request(M2S_UpdateUI, hugeValues(), S2M_ParamChanges),
          request(M2S_Render, renderPayload(hugeValues()), S2M_Rendered, kFailed)},
         Outcome::Answers},
        {"slider values far out of range",
         {request(M2S_Render, renderPayload(valuesText({{ParamThicknessStroke, "1000000000"}})), S2M_Rendered, kOk),
          request(M2S_Render, renderPayload(valuesText({{ParamDensityHair, "100000"}})), S2M_Rendered, kOk),
          request(M2S_Render, renderPayload(valuesText({{ParamFactor, "100000"}})), S2M_Rendered, kOk),
          request(M2S_Render,
                  renderPayload(valuesText({{ParamLengthStroke, "-1000000000"},
                                            {ParamDeformationDetail, "2147483647"},
                                            {ParamDeformationAmount, "100"}})),
                  S2M_Rendered, kOk)},
         Outcome::Answers},
        {"slider values that are not finite",
         {request(M2S_Render,
                  renderPayload(valuesText({{ParamThicknessStroke, "inf"},
                                            {ParamLengthStroke, "-inf"},
                                            {ParamFactor, "nan"},
                                            {ParamThicknessHair, "1e999"}})),
                  S2M_Rendered, kOk)},
         Outcome::Answers},
        {"keys and directives beginning with #",
         {request(M2S_ParamChanged, changePayload(kHashKeys), S2M_ParamChanges),
          request(M2S_Render, renderPayload(kHashKeys), S2M_Rendered)},
         Outcome::Answers},
        {"render header that lies about its sizes",
         {request(M2S_Render, lyingHeader, S2M_Rendered, kFailed),
          request(M2S_Render, lyingHeader.substr(0, 8), S2M_Rendered, kFailed)},
         Outcome::Answers},
        {"reply to a request never made", {{"raw 12345 0 0 5 0", "", "written", std::nullopt}}, Outcome::Answers},
        {"unknown message", {{"raw 0 0 0 999 0", "", "written", std::nullopt}}, Outcome::Ends},
        {"message header with a negative size", {{"raw 0 0 -1 5 64", "", "written", std::nullopt}}, Outcome::Ends},
    };
}

std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::int32_t replyStatus(const std::string& reply)
{
    VRPC::RenderReplyHeader header {};
    if (reply.size() < sizeof header)
        return -1;
    std::memcpy(&header, reply.data(), sizeof header);
    return header.status;
}

bool exitedNormally(VRPC::ChildProcess& process)
{
    if (!waitUntil([&] { return !process.isRunning(); }))
        return false;
    const std::optional<int> status = process.exitStatus();
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// A scripted vrpc-peer Master on a channel name in the test's folder and the
// render application connected to it.
class HostileMasterTest : public ::testing::Test {
protected:
    HostileMasterTest()
    {
        // With debug lines, the plug-in log shows the application's last line;
        // the peer's own lines go to a log of its own.
        environment.set("ORVEL_RPC_LOG", "1");
        environment.set(kPeerLogVariable, environment.path("peer.log"));
        VRPC::setLogPaths(environment.path("test.log"), environment.path("test-app.log"));
        std::filesystem::create_directories(folder);
    }

    // Starts a Master peer on `name` and waits until its channels exist.
    std::unique_ptr<PeerProcess> startMaster(const std::string& name, const std::string& action = "script")
    {
        auto master = std::make_unique<PeerProcess>(std::vector<std::string> {"master", folder + name, action});
        EXPECT_TRUE(master->waitForLine("ready"));
        return master;
    }

    // Starts the application on `name` and shakes hands through the peer.
    std::unique_ptr<VRPC::ChildProcess> connectApplication(PeerProcess& master, const std::string& name)
    {
        auto application = VRPC::ChildProcess::spawn(
            appExecutable(), {folder + name, environment.path("OrvelRPC_1.log"), environment.path("Orvel_1.log")});
        EXPECT_TRUE(application);
        expectAnswer(master, "handshake", "reply " + std::to_string(VRPC::S2M_Started) + " 8");
        return application;
    }

    // Runs one step; the reply's payload, when it has one.
    std::string run(PeerProcess& master, const Step& step)
    {
        const std::string payloadFile = environment.path("payload.bin");
        const std::string replyFile = environment.path("reply.bin");
        std::filesystem::remove(replyFile);
        std::string line = step.line;
        const auto at = line.find('@');
        if (at != std::string::npos) {
            std::ofstream(payloadFile, std::ios::binary) << step.payload;
            line.replace(at, 1, payloadFile + " " + replyFile);
        }
        expectAnswer(master, line, step.answer);
        const std::string reply = fileExists(replyFile) ? readFile(replyFile) : std::string();
        if (step.status) {
            EXPECT_EQ(replyStatus(reply), *step.status) << line;
        }
        return reply;
    }

    void expectAnswer(PeerProcess& master, const std::string& line, const std::string& answer)
    {
        master.writeLine(line);
        const std::optional<std::string> got = master.readLine(kProcessDeadline);
        ASSERT_TRUE(got) << line;
        EXPECT_EQ(got->substr(0, answer.size()), answer) << line;
    }

    // An ordinary render comes back painted exactly as the service paints it.
    void expectOrdinaryRender(PeerProcess& master)
    {
        const std::string payload = renderPayload(valuesText());
        const std::vector<char> expected = renderReplyPayload(payload.data(), payload.size(), 0, presetList());
        const std::string reply = run(master, request(VRPC::M2S_Render, payload, VRPC::S2M_Rendered, 0));
        EXPECT_EQ(reply.size(), expected.size());
        EXPECT_TRUE(reply == bytes(expected)) << "the painted rows differ";
    }

    // Quits the application through the peer, then ends the peer.
    void quitAndEnd(PeerProcess& master, VRPC::ChildProcess& application)
    {
        // The answer to M2S_Quit may be lost as the application ends the
        // connection right after it, so a plug-in does not wait for it.
        // The peer reports the answer, when it comes, as a message of its own,
        // before or after "posted".
        master.writeLine("post " + std::to_string(VRPC::M2S_Quit) + " -");
        EXPECT_TRUE(master.waitForLine("posted"));
        EXPECT_TRUE(exitedNormally(application));
        endMaster(master);
    }

    void endMaster(PeerProcess& master)
    {
        master.closeInput();
        EXPECT_TRUE(master.waitForLine("ended"));
        EXPECT_EQ(master.wait(), 0);
    }

    ScopedTestEnvironment environment;
    const std::string folder = environment.path("rpc/");
};

TEST_F(HostileMasterTest, ApplicationSurvivesHostileMessagesAndLeavesNoChannelFile)
{
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.what);
        auto master = startMaster("orvel-hostile");
        auto application = connectApplication(*master, "orvel-hostile");
        for (const Step& step : c.steps)
            run(*master, step);
        if (c.outcome == Outcome::Answers) {
            expectOrdinaryRender(*master);
            quitAndEnd(*master, *application);
        } else {
            EXPECT_TRUE(exitedNormally(*application));
            endMaster(*master);
        }
        EXPECT_TRUE(applicationEndedWithFinishLine(readFile(environment.path("OrvelRPC_1.log"))));
        EXPECT_EQ(filesIn(folder), std::set<std::string> {});
    }
}

TEST_F(HostileMasterTest, SecondMasterOnTheSameNameLeavesTheLiveConnectionWorking)
{
    auto master = startMaster("orvel-shared");
    auto application = connectApplication(*master, "orvel-shared");
    endMaster(*startMaster("orvel-shared", "wait"));
    expectOrdinaryRender(*master);
    quitAndEnd(*master, *application);
    EXPECT_EQ(filesIn(folder), std::set<std::string> {});
}

TEST_F(HostileMasterTest, StopSignalEndsTheMastersConnectionAndTheApplication)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        auto master = startMaster("orvel-stopped");
        auto application = connectApplication(*master, "orvel-stopped");
        master->kill(signal);
        EXPECT_TRUE(master->waitForLine("ended"));
        EXPECT_EQ(master->wait(), 128 + signal);
        EXPECT_TRUE(exitedNormally(*application));
        EXPECT_EQ(filesIn(folder), std::set<std::string> {});
    }
}

// The application of a killed master removes the two channel files and the
// empty file that reserves their name; the next master on the folder starts
// as usual, holds its name reserved while it lives and leaves nothing.
TEST_F(HostileMasterTest, TheApplicationOfAKilledMasterRemovesItsChannelFiles)
{
    std::ofstream(folder + "orvel-killed").close();  // the name file mkstemp makes
    auto killed = startMaster("orvel-killed");
    auto application = connectApplication(*killed, "orvel-killed");
    killed->kill();
    killed->wait();
    EXPECT_TRUE(exitedNormally(*application));
    EXPECT_EQ(filesIn(folder), std::set<std::string> {});

    auto next = startMaster("orvel-next", "wait");
    EXPECT_EQ(filesIn(folder), (std::set<std::string> {"orvel-next", "orvel-next_m2s", "orvel-next_s2m"}));
    endMaster(*next);
    EXPECT_EQ(filesIn(folder), std::set<std::string> {});
}

}  // namespace
}  // namespace Pentimor::Test
