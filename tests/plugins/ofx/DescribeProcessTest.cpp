// The plug-in through ofx-host's host against the real render application:
// the record, the describe actions, the parameters and the action dispatch.
#include "PluginSessionFixture.h"

#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"

#include "tools/host-support/BundleLoader.h"

#include "plugins/ofx/ParamDef.h"

#include "service/DescriptionTree.h"
#include "service/ParameterTable.h"
#include "service/PresetList.h"

#include "hostapi/ofx/OfxNames.h"

#include "VRPC/PropertyTreeText.h"

#include "plugins/common/DescriptionReader.h"

#include <map>
#include <set>
#include <sstream>

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

using Pentimor::OfxTestHost::HostParam;
using Pentimor::OfxTestHost::HostSession;

using Strings = std::vector<std::string>;

// The host parameters of the parameter table as a host stores them: by
// ascending id, without group ends, each with the group the table places it
// in (its group start's host name) or "" outside every group.
std::map<int, std::string> hostParamsOfTheTable()
{
    // Keyed by id, so iteration yields ascending ids whatever order the table lists its rows in.
    std::map<int, std::string> params;
    // Holds the host name of the group start last seen, and is emptied at every group end, so a
    // start met inside a group replaces the outer name rather than nesting under it.
    std::string group;
    for (const Pentimor::ParameterInfo& row : Pentimor::parameterTable()) {
        // Group ends get no entry and close the current group.
        if (row.type == Pentimor::ParamType::EndGroup) {
            group.clear();
            continue;
        }
        // A group start is stored before group is updated, so it carries "" instead of naming
        // itself as its own parent.
        params[row.id] = row.type == Pentimor::ParamType::StartGroup ? "" : group;
        if (row.type == Pentimor::ParamType::StartGroup)
            group = "P_" + std::to_string(row.id);
    }
    return params;
}

TEST_F(PluginSessionTest, TheRecordAndTheEffectDescribeOneFilter)
{
    const auto session = startedSession();
    const OfxPlugin& plugin = session->plugin();
    EXPECT_STREQ(plugin.pluginIdentifier, "com.orvel.pentimorvideo");
    EXPECT_EQ(plugin.pluginVersionMajor, 1u);
    EXPECT_EQ(plugin.pluginVersionMinor, 102u);

    Pentimor::OfxTestHost::HostPropertySet& effect = session->descriptor().properties();
    EXPECT_EQ(effect.strings(kOfxImageEffectPropSupportedPixelDepths),
              (Strings {kOfxBitDepthByte, kOfxBitDepthShort, kOfxBitDepthFloat}));
    EXPECT_EQ(effect.strings(kOfxPropLabel), Strings {"Pentimor Video"});
    EXPECT_EQ(effect.strings(kOfxImageEffectPluginPropGrouping), Strings {"ORVEL"});
    EXPECT_EQ(effect.strings(kOfxImageEffectPropSupportedContexts), Strings {kOfxImageEffectContextFilter});
    EXPECT_EQ(effect.strings(kOfxPropPluginDescription), Strings {"OpenFX plugin for ORVEL Pentimor Video"});
    // Thread safety, host frame threading and tile support are expected alike on the effect
    // descriptor and on the created instance.
    for (Pentimor::OfxTestHost::HostPropertySet* set : {&effect, &session->instance()->properties()}) {
        EXPECT_EQ(set->strings(kOfxImageEffectPluginRenderThreadSafety), Strings {kOfxImageEffectRenderFullySafe});
        EXPECT_EQ(set->ints(kOfxImageEffectPluginPropHostFrameThreading), std::vector<int> {0});
        EXPECT_EQ(set->ints(kOfxImageEffectPropSupportsTiles), std::vector<int> {0});
    }
    for (const char* clip : {kOfxImageEffectSimpleSourceClipName, kOfxImageEffectOutputClipName}) {
        ASSERT_TRUE(session->contextDescriptor()->clip(clip)) << clip;
        EXPECT_EQ(
            session->contextDescriptor()->clip(clip)->properties().strings(kOfxImageEffectPropSupportedComponents),
            (Strings {kOfxImageComponentRGB, kOfxImageComponentRGBA}));
    }
}

TEST_F(PluginSessionTest, ParametersMirrorTheDescriptionInAscendingIds)
{
    const auto session = startedSession();
    const Pentimor::OfxTestHost::ParamSetRecord record = session->contextDescriptor()->params().record();
    const std::map<int, std::string> tableParams = hostParamsOfTheTable();
    // The "about" button is defined first, then P_<id> for every table row except group ends, in
    // ascending id.
    Strings expectedOrder {"about"};
    for (const auto& [id, group] : tableParams)
        expectedOrder.push_back("P_" + std::to_string(id));
    EXPECT_EQ(record.definitions, expectedOrder);

    HostParam* about = session->contextDescriptor()->params().find("about");
    ASSERT_TRUE(about);
    EXPECT_EQ(about->type(), kOfxParamTypePushButton);
    EXPECT_EQ(about->properties().strings(kOfxPropLabel), Strings {"About ORVEL Pentimor Video"});
    EXPECT_EQ(about->properties().strings(kOfxPropIcon).at(0), "orvel-normal.svg");

    // The expected definitions come from describeParameters serialized to text and read back
    // through readParamEntries and readParamDefs.
    Pentimor::OFX::ParamDefs described;
    Pentimor::OFX::readParamDefs(Pentimor::Plugins::readParamEntries(
                                     Orvel::VRPC::serialize(Pentimor::describeParameters(Pentimor::presetList()))),
                                 described);
    for (const auto& [id, def] : described) {
        SCOPED_TRACE(def.hostName);
        HostParam* param = session->contextDescriptor()->params().find(def.hostName);
        // A group end has no host parameter of its own.
        if (def.s_type == Pentimor::OFX::TypeEndGroup) {
            EXPECT_FALSE(param);
            continue;
        }
        ASSERT_TRUE(param);
        // tableParams.at throws if a described id is absent from the table, which fails the test
        // instead of comparing against a default.
        EXPECT_EQ(param->properties().strings(kOfxParamPropParent), Strings {tableParams.at(id)});
        EXPECT_EQ(param->properties().strings(kOfxPropLabel), Strings {def.name});
        // The minimum is checked as the hard minimum, but the maximum only as the display maximum,
        // and the plug-in must be allowed to write the value.
        if (def.s_type == Pentimor::OFX::TypeSlider) {
            EXPECT_EQ(param->type(), kOfxParamTypeDouble);
            EXPECT_EQ(param->properties().doubles(kOfxParamPropDefault),
                      std::vector<double> {def.defaultValue.number});
            EXPECT_EQ(param->properties().doubles(kOfxParamPropMin), std::vector<double> {def.min});
            EXPECT_EQ(param->properties().doubles(kOfxParamPropDisplayMax), std::vector<double> {def.max});
            EXPECT_EQ(param->properties().ints(kOfxParamPropPluginMayWrite), std::vector<int> {1});
        } else if (def.s_type == Pentimor::OFX::TypeCombobox) {
            EXPECT_EQ(param->type(), kOfxParamTypeChoice);
            EXPECT_EQ(param->properties().strings(kOfxParamPropChoiceOption),
                      Pentimor::OFX::choiceOptions(def.values));
            EXPECT_EQ(param->properties().ints(kOfxParamPropDefault),
                      std::vector<int> {Pentimor::OFX::defaultChoice(def)});
        } else {
            EXPECT_EQ(param->type(), kOfxParamTypeGroup);
        }
        const HostParam* instanceParam = session->instance()->params().find(def.hostName);
        ASSERT_TRUE(instanceParam);
        // The instance's parameter is enabled only when the definition is neither hidden nor
        // disabled.
        EXPECT_EQ(instanceParam->properties().ints(kOfxParamPropEnabled),
                  std::vector<int> {def.hidden || def.disabled ? 0 : 1});
    }
    EXPECT_EQ(session->liveImages(), 0);
}

TEST_F(PluginSessionTest, OtherIndicesUnknownActionsAndASecondLoad)
{
    const auto session = startedSession();
    // Loads the same bundle a second time beside the session's, and OfxGetPlugin(0) must return
    // the very record the session holds.
    const LoadedBundle bundle(bundle_, LoadedBundle::Layout::OpenFx);
    EXPECT_EQ(bundle.function<int()>("OfxGetNumberOfPlugins")(), 1);
    const auto getPlugin = bundle.function<OfxPlugin*(int)>("OfxGetPlugin");
    EXPECT_EQ(getPlugin(1), nullptr);
    EXPECT_EQ(getPlugin(0), &session->plugin());

    EXPECT_EQ(session->runAction("OfxImageEffectActionGetClipPreferences"), kOfxStatReplyDefault);
    // A second load succeeds, and the single handshake line shows that no further application was
    // started for it.
    EXPECT_EQ(session->load(), kOfxStatOK);
    const std::string log = pluginLogText();
    EXPECT_EQ(countLines(log, "ignored action = OfxImageEffectActionGetClipPreferences"), 1);
    EXPECT_EQ(countLines(log, "child pid after handshake"), 1);
}

// A host that refuses a required suite gets the missing-feature status from
// every action that needs it, and nothing calls through the missing suite.
TEST_F(PluginSessionTest, ARefusedSuiteFailsEveryActionThatNeedsIt)
{
    // For each suite in turn, the host refuses it: loading still succeeds, but every later action
    // expects the missing-feature status.
    for (const char* suite : {kOfxParameterSuite, kOfxMessageSuite}) {
        SCOPED_TRACE(suite);
        const std::string bundle = copyPluginBundle(environment_.path(suite), builtAppBundle());
        HostSession session(bundle, {suite});
        EXPECT_EQ(session.load(), kOfxStatOK);
        EXPECT_EQ(session.describe(), kOfxStatErrMissingHostFeature);
        EXPECT_EQ(session.describeInContext(), kOfxStatErrMissingHostFeature);
        EXPECT_EQ(session.createInstance(), kOfxStatErrMissingHostFeature);
        EXPECT_EQ(session.beginInstanceChanged(kOfxChangeUserEdited), kOfxStatErrMissingHostFeature);
        EXPECT_EQ(session.instanceChanged("P_2", kOfxChangeUserEdited), kOfxStatErrMissingHostFeature);
        EXPECT_EQ(session.endInstanceChanged(kOfxChangeUserEdited), kOfxStatErrMissingHostFeature);
        Pentimor::OfxTestHost::RenderJob job;
        job.output = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(2, 2,
                                                                          Pentimor::OfxTestHost::ImageLayout {});
        // Source and output share one 2 x 2 buffer, since the render is expected to fail before
        // either is used.
        job.source = job.output;
        job.window = {0, 0, 2, 2};
        EXPECT_EQ(session.render(job), kOfxStatErrMissingHostFeature);
    }
}

// The module's own symbols stay inside it, so that its process-wide state is
// its own beside any other module a host loads.
TEST_F(PluginSessionTest, TheModuleExportsOnlyItsTwoEntryFunctions)
{
    const std::string listing = environment_.path("symbols.txt");
    // nm -D --defined-only lists the dynamic symbols the module defines, one per line, with the
    // name in the last space-separated field.
    ASSERT_EQ(runToEnd("/usr/bin/nm",
                       {"-D", "--defined-only", bundle_ + "/Contents/Linux-x86-64/PentimorVideoOFX.ofx"}, listing),
              0);
    std::istringstream lines(readFile(listing));
    std::set<std::string> exported;
    for (std::string line; std::getline(lines, line);)
        exported.insert(line.substr(line.find_last_of(' ') + 1));
    // A set comparison ignores order and duplicates: exactly these two names must be exported and
    // nothing else.
    EXPECT_EQ(exported, (std::set<std::string> {"OfxGetNumberOfPlugins", "OfxGetPlugin"}));
}

}  // namespace
}  // namespace Pentimor::Test
