// User edits through ofx-host's host: what reaches the render application and
// what its answers change in the host parameters.
#include "PluginSessionFixture.h"

#include "plugins/ofx/ParamDef.h"

#include "service/DescriptionTree.h"
#include "service/PresetList.h"

#include "hostapi/ofx/OfxNames.h"

#include "VRPC/PropertyTreeText.h"

#include "plugins/common/DescriptionReader.h"

namespace Pentimor::Test {
namespace {

constexpr const char* kChangeRequest = "send_message_sync() : type = 6 [M2S_ParamChanged]";

Pentimor::OFX::ParamDefs described()
{
    Pentimor::OFX::ParamDefs defs;
    Pentimor::OFX::readParamDefs(Pentimor::Plugins::readParamEntries(
                                     Orvel::VRPC::serialize(Pentimor::describeParameters(Pentimor::presetList()))),
                                 defs);
    return defs;
}

// The first host parameter with (or without) the supervise flag.
std::string parameterSupervised(bool supervised)
{
    for (const auto& [id, def] : described()) {
        if (def.s_type != Pentimor::OFX::TypeEndGroup && def.supervise == supervised)
            return def.hostName;
    }
    return {};
}

int sliderValuesSet(const Pentimor::OfxTestHost::ParamSetRecord& record)
{
    int count = 0;
    for (const auto& [name, value] : record.setValues)
        count += name != "P_27" ? 1 : 0;
    return count;
}

double abstractIndex(Pentimor::OfxTestHost::HostSession& session)
{
    const std::vector<std::string> options =
        session.instance()->params().find("P_27")->properties().strings(kOfxParamPropChoiceOption);
    return double(std::find(options.begin(), options.end(), "Abstract") - options.begin());
}

TEST_F(PluginSessionTest, OnlyEditsOfSupervisedParametersAreReported)
{
    const auto session = startedSession();
    const std::string quiet = parameterSupervised(false);
    const std::string watched = parameterSupervised(true);
    ASSERT_FALSE(quiet.empty());
    ASSERT_FALSE(watched.empty());

    EXPECT_EQ(session->press(quiet), kOfxStatOK);                                  // in a batch
    EXPECT_EQ(session->instanceChanged(quiet, kOfxChangeUserEdited), kOfxStatOK);  // outside one
    EXPECT_EQ(countLines(pluginLogText(), kChangeRequest), 0);
    EXPECT_EQ(session->instanceChanged(watched, kOfxChangeUserEdited), kOfxStatOK);
    EXPECT_EQ(countLines(pluginLogText(), kChangeRequest), 1);
    // Names that are not a parameter id are ignored.
    for (const char* name : {"P_", "X_12", "P_x", "P_99999999999"})
        EXPECT_EQ(session->instanceChanged(name, kOfxChangeUserEdited), kOfxStatOK) << name;
    EXPECT_EQ(countLines(pluginLogText(), kChangeRequest), 1);
    const Pentimor::OfxTestHost::ParamSetRecord record = session->instance()->params().record();
    EXPECT_EQ(record.openEditGroups, 0);
    EXPECT_EQ(record.unbalancedEnds, 0);
}

// A batch reports its single user edit by id; several user edits, or a change
// of the host's own without one (a new time), name no parameter (-1), and the
// application then forces no preset's values. A batch that only brings back
// the plug-in's own edits reports nothing.
TEST_F(PluginSessionTest, ABatchReportsItsUserEditsOrTheHostsOwnChangeButNotThePluginsEdits)
{
    const auto session = startedSession();
    Pentimor::OfxTestHost::HostParam* selector = session->instance()->params().find("P_27");
    ASSERT_TRUE(selector);
    ASSERT_TRUE(selector->setValue({abstractIndex(*session)}));

    EXPECT_EQ(session->beginInstanceChanged(kOfxChangeUserEdited), kOfxStatOK);
    EXPECT_EQ(session->instanceChanged("P_27", kOfxChangeUserEdited), kOfxStatOK);
    EXPECT_EQ(session->instanceChanged("P_12", kOfxChangeUserEdited), kOfxStatOK);
    EXPECT_EQ(session->endInstanceChanged(kOfxChangeUserEdited), kOfxStatOK);
    EXPECT_EQ(countLines(pluginLogText(), kChangeRequest), 1);
    EXPECT_EQ(countLines(pluginLogText(), "parse_changes(): changed id = -1"), 1);

    EXPECT_EQ(session->beginInstanceChanged(kOfxChangePluginEdited), kOfxStatOK);
    EXPECT_EQ(session->instanceChanged("P_27", kOfxChangePluginEdited), kOfxStatOK);
    EXPECT_EQ(session->endInstanceChanged(kOfxChangePluginEdited), kOfxStatOK);
    EXPECT_EQ(countLines(pluginLogText(), kChangeRequest), 1);

    EXPECT_EQ(session->beginInstanceChanged(kOfxChangeTime), kOfxStatOK);
    EXPECT_EQ(session->endInstanceChanged(kOfxChangeTime), kOfxStatOK);
    EXPECT_EQ(countLines(pluginLogText(), kChangeRequest), 2);
    EXPECT_EQ(countLines(pluginLogText(), "parse_changes(): changed id = -1"), 2);
    EXPECT_EQ(sliderValuesSet(session->instance()->params().record()), 0);

    EXPECT_EQ(session->edit("P_27", {abstractIndex(*session)}), kOfxStatOK);
    EXPECT_EQ(countLines(pluginLogText(), kChangeRequest), 3);
    EXPECT_EQ(countLines(pluginLogText(), "parse_changes(): changed id = 27"), 1);
    EXPECT_GT(sliderValuesSet(session->instance()->params().record()), 0);
    const Pentimor::OfxTestHost::ParamSetRecord record = session->instance()->params().record();
    EXPECT_EQ(record.openEditGroups, 0);
    EXPECT_EQ(record.unbalancedEnds, 0);
}

// Choosing a preset is one user edit: one request naming the selector and one
// edit group, whether or not the host reports every value the plug-in sets
// back to it (as real hosts do); the selector shows no other value meanwhile.
TEST_F(PluginSessionTest, APresetChosenByNameIsOneRequestAndOneEditGroup)
{
    for (const bool reported : {true, false}) {
        SCOPED_TRACE(reported ? "plug-in edits reported" : "plug-in edits not reported");
        ScopedTestEnvironment environment;
        environment.set("ORVEL_RPC_LOG", "1");
        const std::string bundle = copyPluginBundle(environment.path("plugin"), builtAppBundle());
        Pentimor::OfxTestHost::HostSession session(bundle, {}, Pentimor::OfxTestHost::HostBehaviour {reported});
        ASSERT_EQ(session.start(), kOfxStatOK);
        const double abstract = abstractIndex(session);

        OfxStatus status = kOfxStatFailed;
        ASSERT_TRUE(session.choosePreset("Abstract", status));
        EXPECT_EQ(status, kOfxStatOK);
        const std::string log = pluginLogText();
        EXPECT_EQ(countLines(log, kChangeRequest), 1);
        EXPECT_EQ(countLines(log, "parse_changes(): changed id = 27"), 1);

        const Pentimor::OfxTestHost::ParamSetRecord record = session.instance()->params().record();
        EXPECT_EQ(record.editGroups, std::vector<std::string> {"callback"});
        EXPECT_EQ(record.openEditGroups, 0);
        EXPECT_GT(sliderValuesSet(record), 0);
        // The selector's values as the host saw them: the user's choice, then
        // whatever the plug-in set.
        std::vector<double> selectorValues {abstract};
        for (const auto& [name, value] : record.setValues) {
            if (name == "P_27")
                selectorValues.push_back(value.at(0));
        }
        EXPECT_EQ(selectorValues, std::vector<double>(selectorValues.size(), abstract))
            << ::testing::PrintToString(selectorValues);

        // With reports on, the host told the plug-in of each of its edits (of
        // values and of enabled states).
        int batches = 0;
        for (const Pentimor::OfxTestHost::ActionRecord& action : session.actions())
            batches += action.action == kOfxActionBeginInstanceChanged ? 1 : 0;
        if (reported)
            EXPECT_GE(batches, 1 + int(record.setValues.size()));
        else
            EXPECT_EQ(batches, 1);
    }
}

TEST_F(PluginSessionTest, PressingAboutReturnsOnceTheAboutBoxIsClosed)
{
    const std::string app = appBundleRunning(environment_.path("closer"), OFX_ABOUT_CLOSER);
    bundle_ = copyPluginBundle(environment_.path("closer-plugin"), app);
    const auto session = startedSession();
    EXPECT_EQ(session->press("about"), kOfxStatOK);
    EXPECT_EQ(countLines(pluginLogText(), "send_message_sync() : type = 4 [M2S_DoDialog]"), 1);
    EXPECT_GE(countLines(pluginLogText(), "S2M_Ok"), 1);
}

}  // namespace
}  // namespace Pentimor::Test
