// The plug-in against a stand-in render application with a fixed description
// and fixed answers (FixtureApplication.cpp).
#include "PluginSessionFixture.h"

#include "tools/ofx-host/FrameRun.h"
#include "tools/ofx-host/OtherSuites.h"

#include "hostapi/ofx/OfxNames.h"

#include "VRPC/ProcessQueries.h"

#include <functional>

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

using Strings = std::vector<std::string>;

class FixtureTest : public PluginSessionTest {
protected:
    FixtureTest()
    {
        const std::string app = appBundleRunning(environment_.path("fixture"), OFX_FIXTURE_APPLICATION);
        bundle_ = copyPluginBundle(environment_.path("fixture-plugin"), app);
    }
};

TEST_F(FixtureTest, ChoicesColoursButtonsAndAnglesAreDefinedAsDescribed)
{
    const auto session = startedSession();
    Pentimor::OfxTestHost::HostParamSet& params = session->contextDescriptor()->params();
    EXPECT_EQ(params.record().definitions, (Strings {"about", "P_1", "P_2", "P_3", "P_4", "P_5", "P_7"}));

    EXPECT_EQ(params.find("P_1")->properties().strings(kOfxParamPropChoiceOption), (Strings {"a", "b", ""}));
    EXPECT_EQ(params.find("P_1")->properties().ints(kOfxParamPropDefault), std::vector<int> {2});
    EXPECT_EQ(params.find("P_2")->properties().ints(kOfxParamPropDefault), std::vector<int> {0});
    EXPECT_EQ(params.find("P_3")->type(), kOfxParamTypeRGB);
    EXPECT_EQ(params.find("P_3")->properties().doubles(kOfxParamPropDefault),
              (std::vector<double> {0.0, 1.0, 0.0}));
    EXPECT_EQ(params.find("P_4")->type(), kOfxParamTypeBoolean);
    EXPECT_EQ(params.find("P_4")->properties().ints(kOfxParamPropDefault), std::vector<int> {1});
    EXPECT_EQ(params.find("P_5")->type(), kOfxParamTypePushButton);
    EXPECT_EQ(params.find("P_5")->properties().strings(kOfxPropLabel), Strings {"Press me"});
    EXPECT_EQ(params.find("P_5")->properties().ints(kOfxParamPropPluginMayWrite), std::vector<int> {0});
    Pentimor::OfxTestHost::HostPropertySet& angle = params.find("P_7")->properties();
    EXPECT_EQ(angle.strings(kOfxParamPropDoubleType), Strings {kOfxParamDoubleTypeAngle});
    EXPECT_EQ(angle.doubles(kOfxParamPropDefault), std::vector<double> {45.5});
    EXPECT_EQ(angle.doubles(kOfxParamPropMin), std::vector<double> {-180.0});
    EXPECT_EQ(angle.doubles(kOfxParamPropDisplayMax), std::vector<double> {180.0});
    EXPECT_EQ(countLines(pluginLogText(), "Unexpected pdef.s_type = 0, id = 6"), 1);

    // Hidden parameters are shown disabled, never secret.
    Pentimor::OfxTestHost::HostParam* hidden = session->instance()->params().find("P_4");
    EXPECT_EQ(hidden->properties().ints(kOfxParamPropEnabled), std::vector<int> {0});
    EXPECT_EQ(hidden->properties().ints(kOfxParamPropSecret), std::vector<int> {0});
}

TEST_F(FixtureTest, AnswersTheParametersCannotHoldOrNeedNotTakeChangeNothing)
{
    const auto session = startedSession();
    EXPECT_EQ(session->edit("P_1", {0.0}), kOfxStatOK);
    const Pentimor::OfxTestHost::ParamSetRecord record = session->instance()->params().record();
    EXPECT_EQ(record.setValues.size(), 0u) << (record.setValues.empty() ? "" : record.setValues[0].first);
    EXPECT_EQ(record.editGroups, Strings {"callback"});
    EXPECT_EQ(record.openEditGroups, 0);
    EXPECT_EQ(session->instance()->params().find("P_4")->properties().ints(kOfxParamPropEnabled),
              std::vector<int> {1});
    const std::string log = pluginLogText();
    EXPECT_EQ(countLines(log, "not applied"), 2);
    EXPECT_EQ(countLines(log, "id 99 not found in params_def"), 1);
}

TEST_F(FixtureTest, AnAnswerWithoutRowsFailsTheRenderAndLeavesTheOutput)
{
    const auto session = startedSession();
    const Pentimor::OfxTestHost::ImageLayout layout {2, 4, 100, 50, 2, true};
    FrameImage frame;
    frame.width = 5;
    frame.height = 3;
    for (int index = 0; index < frame.width * frame.height * 4; ++index)
        frame.pixels.push_back(std::uint8_t(index * 7));
    for (OfxTime time : {0.0, 1.0}) {
        SCOPED_TRACE(time);
        Pentimor::OfxTestHost::RenderJob job;
        job.time = time;
        job.source = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(
            Pentimor::OfxTestHost::ImageBuffer::fromFrame(frame, layout));
        job.output = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(frame.width, frame.height, layout);
        job.output->fill(Pentimor::OfxTestHost::kOutputMarker);
        const FrameImage before = job.output->toFrame();
        job.window = job.source->bounds();
        const bool answeredWithRows = time == 0.0;
        EXPECT_EQ(session->render(job), answeredWithRows ? kOfxStatOK : kOfxStatFailed);
        EXPECT_TRUE(job.output->toFrame().pixels == (answeredWithRows ? frame.pixels : before.pixels));
        EXPECT_EQ(session->liveImages(), 0);
    }
}

// The stand-in application paints only the request of frame 0: render times
// are truncated towards 0, and times beyond the frame numbers saturate instead
// of wrapping (undefined for a plain conversion).
TEST_F(FixtureTest, RenderTimesBecomeFrameNumbersByTruncation)
{
    const auto session = startedSession();
    struct Case {
        OfxTime time;
        OfxStatus status;
    };
    const Case cases[] = {{0.9, kOfxStatOK},
                          {-0.9, kOfxStatOK},
                          {1.0, kOfxStatFailed},
                          {1e300, kOfxStatFailed},
                          {-1e300, kOfxStatFailed}};
    for (const Case& c : cases) {
        Pentimor::OfxTestHost::RenderJob job;
        job.time = c.time;
        job.source = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(4, 2,
                                                                          Pentimor::OfxTestHost::ImageLayout {});
        job.output = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(4, 2,
                                                                          Pentimor::OfxTestHost::ImageLayout {});
        job.window = job.source->bounds();
        EXPECT_EQ(session->render(job), c.status) << c.time;
    }
}

// A description request answered with another type: describe in context
// fails after its log line, and the next one asks again.
TEST_F(FixtureTest, AMissingDescriptionFailsDescribeAndIsAskedForAgain)
{
    environment_.set("OFX_FIXTURE_NO_DESCRIPTION", "1");
    Pentimor::OfxTestHost::HostSession session(bundle_);
    ASSERT_EQ(session.load(), kOfxStatOK);
    EXPECT_EQ(session.describe(), kOfxStatOK);
    EXPECT_EQ(session.describeInContext(), kOfxStatFailed);
    EXPECT_EQ(session.describeInContext(), kOfxStatFailed);
    const std::string log = pluginLogText();
    EXPECT_EQ(countLines(log, "Reply on M2S_ParamsSetup: 259, expected S2M_ParamStr (261)"), 2);
    EXPECT_EQ(countLines(log, "send_message_sync() : type = 3 [M2S_ParamsSetup]"), 2);
}

// An application that answers the handshake with anything but S2M_Started is
// told to quit and stopped; the load fails, and so does every later one,
// without a new handshake: a log line names the earlier failure.
TEST_F(FixtureTest, AFailedHandshakeEndsTheApplicationAndFailsEveryLoad)
{
    environment_.set("OFX_FIXTURE_BAD_HANDSHAKE", "1");
    Pentimor::OfxTestHost::HostSession session(bundle_);
    EXPECT_EQ(session.load(), kOfxStatFailed);
    const std::string afterFirst = pluginLogText();
    const std::vector<int> children = launchedChildren(afterFirst);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_FALSE(Orvel::VRPC::processExists(children[0]));
    EXPECT_GE(countLines(afterFirst, "Handshake failed"), 1) << afterFirst;
    EXPECT_EQ(countLines(afterFirst, "send_message_async() : type = 2 [M2S_Quit]"), 1);
    EXPECT_EQ(countLines(afterFirst, "child pid after handshake"), 0);

    EXPECT_EQ(session.load(), kOfxStatFailed);
    const std::string log = pluginLogText();
    const std::string added = log.substr(afterFirst.size());
    EXPECT_EQ(countLines(added, "Handshake failed"), 1) << added;
    EXPECT_EQ(countLines(added, "an earlier set-up failed: Handshake failed: "), 1) << added;
    EXPECT_EQ(countLines(log, "send_message_sync() : type = 1 [M2S_Handshake]"), 1);
    EXPECT_EQ(launchedChildren(log).size(), 1u);
}

// Every message of the plug-in comes with the instance in the instance's
// actions and with no handle in the others: hosts take any handle a message
// comes with for an instance of theirs, so a descriptor's would be read as one.
TEST_F(FixtureTest, MessagesComeWithTheInstanceOrWithNoHandle)
{
    using Pentimor::OfxTestHost::HandleKind;
    using Pentimor::OfxTestHost::HostSession;
    struct Case {
        const char* name;
        // The fixture's variable that makes the action fail ("" for none).
        std::string variable;
        // The actions up to the one that fails; the status of the last.
        std::function<OfxStatus(HostSession&)> actions;
        HandleKind handle;
    };
    const std::vector<Case> cases = {
        {"load, a failed handshake", "OFX_FIXTURE_BAD_HANDSHAKE",
         [](HostSession& session) { return session.load(); }, HandleKind::Null},
        // The application and its replacement end after the handshake, before
        // the description.
        {"describe in context, no application answers", "OFX_FIXTURE_EXIT_AFTER_HANDSHAKE",
         [](HostSession& session) {
             EXPECT_EQ(session.load(), kOfxStatOK);
             EXPECT_EQ(session.describe(), kOfxStatOK);
             return session.describeInContext();
         },
         HandleKind::Null},
        // A frame other than frame 0 is answered without rows.
        {"render, an answer without rows", "",
         [](HostSession& session) {
             EXPECT_EQ(session.start(), kOfxStatOK);
             Pentimor::OfxTestHost::RenderJob job;
             job.time = 1;
             job.source =
                 std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(4, 2, Pentimor::OfxTestHost::ImageLayout {});
             job.output =
                 std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(4, 2, Pentimor::OfxTestHost::ImageLayout {});
             job.window = job.source->bounds();
             return session.render(job);
         },
         HandleKind::Instance},
    };
    const std::string app = appBundleRunning(environment_.path("fixture-handles"), OFX_FIXTURE_APPLICATION);
    int folder = 0;
    for (const Case& handleCase : cases) {
        SCOPED_TRACE(handleCase.name);
        if (!handleCase.variable.empty())
            environment_.set(handleCase.variable, "1");
        const Pentimor::OfxTestHost::MessageRecord record;
        {
            // A bundle of its own: a fresh connection.
            HostSession session(copyPluginBundle(environment_.path("handles-" + std::to_string(++folder)), app));
            EXPECT_EQ(handleCase.actions(session), kOfxStatFailed);
        }
        const std::vector<Pentimor::OfxTestHost::PostedMessage> messages = record.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].type, kOfxMessageError);
        EXPECT_EQ(messages[0].handle, handleCase.handle) << messages[0].text;
        if (!handleCase.variable.empty())
            environment_.set(handleCase.variable, std::nullopt);
    }
}

}  // namespace
}  // namespace Pentimor::Test
