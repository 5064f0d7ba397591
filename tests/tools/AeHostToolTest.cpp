/*
 * Tests the ae-host tool: how its command line becomes AeHostOptions, the in_data record it builds
 * for an effect instance, how its callbacks reach the instance an effect reference names, and its
 * failure messages and exit statuses. The fixture runs runAeHost in this process with string
 * streams and builds broken plug-in bundles in a temporary folder; the last test runs the built
 * tool on the built bundle through a shared command table. Status 1 goes with a picture, bundle or
 * folder that cannot be used, 2 with arguments it refuses.
 */
#include "tools/ae-host/AeHost.h"
#include "tools/ae-host/AeHostOptions.h"
#include "tools/ae-host/HostRecords.h"
#include "tools/ae-host/RunAeHost.h"

#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "tests/tools/ToolCommandTable.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

using namespace Pentimor::HostSupport;
using namespace Pentimor::AeTestHost;

using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

TEST(AeHostOptionsTest, ReadsEveryOption)
{
    // Options come before, between and after the positional arguments: the first positional is the
    // bundle, the rest pair up as input and output pictures. --preset repeats and collects in
    // order, --host=PrMr uses the name=value form, and --spec 12.4 splits into major 12 and minor
    // 4.
    const AeHostOptions options = parseAeHostOptions({"--preset",
                                                      "Oil Art",
                                                      "--host=PrMr",
                                                      "--spec",
                                                      "12.4",
                                                      "bundle",
                                                      "--downsample",
                                                      "4",
                                                      "--row-padding",
                                                      "16",
                                                      "--output-shrink",
                                                      "2",
                                                      "a.png",
                                                      "--threads",
                                                      "3",
                                                      "--dialog",
                                                      "--deep",
                                                      "--refuse-suite",
                                                      "PF ANSI Suite",
                                                      "--instances",
                                                      "2",
                                                      "--preset",
                                                      "Sketch",
                                                      "--skip-global-setdown",
                                                      "--end-application-between-frames",
                                                      "a-out.png",
                                                      "b.jpg",
                                                      "b-out.png"});
    EXPECT_EQ(options.presets, (std::vector<std::string> {"Oil Art", "Sketch"}));
    EXPECT_EQ(options.instances, 2);
    EXPECT_FALSE(options.globalSetdown);
    EXPECT_TRUE(options.endApplicationBetweenFrames);
    EXPECT_EQ(options.applId, "PrMr");
    EXPECT_EQ(options.specMajor, 12);
    EXPECT_EQ(options.specMinor, 4);
    EXPECT_EQ(options.downsample, 4);
    EXPECT_EQ(options.rowPadding, 16);
    EXPECT_EQ(options.outputShrink, 2);
    EXPECT_EQ(options.threads, 3);
    EXPECT_TRUE(options.dialog);
    EXPECT_TRUE(options.deep);
    EXPECT_EQ(options.refusedSuites, std::vector<std::string> {"PF ANSI Suite"});
    EXPECT_EQ(options.bundle, "bundle");
    ASSERT_EQ(options.pictures.size(), 2u);
    EXPECT_EQ(options.pictures[1].first, "b.jpg");
    EXPECT_EQ(options.pictures[1].second, "b-out.png");
}

TEST(AeHostOptionsTest, RefusesWhatItCannotUse)
{
    // Each case must throw std::invalid_argument: no bundle, an odd count of pictures, numbers out
    // of range such as threads 0 or 1000000 and row padding -4 or 4097, a three-letter host, a
    // spec with no minor part or too large, three instances with two presets, an unknown option, a
    // --preset with no value, and --list-presets given with pictures.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bundle"},
        {"bundle", "in.png"},
        {"bundle", "in.png", "out.png", "other.png"},
        {"--threads", "0", "bundle", "in.png", "out.png"},
        {"--downsample", "x", "bundle", "in.png", "out.png"},
        {"--row-padding", "-4", "bundle", "in.png", "out.png"},
        {"--host", "FXT", "bundle", "in.png", "out.png"},
        {"--spec", "13", "bundle", "in.png", "out.png"},
        {"--instances", "0", "bundle", "in.png", "out.png"},
        {"--instances", "3", "--preset", "A", "--preset", "B", "bundle", "in.png", "out.png"},
        {"--unknown", "1", "bundle", "in.png", "out.png"},
        {"bundle", "in.png", "out.png", "--preset"},
        {"--row-padding", "4097", "bundle", "in.png", "out.png"},
        {"--threads", "1000000", "bundle", "in.png", "out.png"},
        {"--spec", "70000.1", "bundle", "in.png", "out.png"},
        {"--list-presets", "bundle", "in.png", "out.png"},
    };
    for (const auto& arguments : cases)
        EXPECT_THROW(parseAeHostOptions(arguments), std::invalid_argument) << ::testing::PrintToString(arguments);
}

// in_data outside a frame carries what it carries in one: the layer's
// full-resolution size, the downsampling, the instance's effect reference.
TEST(AeHostRecordsTest, InDataDescribesTheInstanceForEveryCommand)
{
    AeHostOptions options;
    options.applId = "PrMr";
    options.specMajor = 13;
    options.specMinor = 28;
    // Downsample 4 renders the 64 x 48 layer at 16 x 12, which extent_hint reports while width and
    // height keep the full size.
    options.downsample = 4;
    EffectInstance first(1);
    EffectInstance second(2);
    first.sourceWidth = 64;
    first.sourceHeight = 48;
    first.frame = 3;
    SPBasicSuite basic {};
    PF_UtilCallbacks utils {};
    // 28 is the parameter count the record carries, as num_params shows below.
    const PF_InData in = hostInData(options, HostCallbacks {&basic, {}, &utils}, first, 28,
                                    layerArea(renderedSize(64, 4), renderedSize(48, 4)), nullptr);
    EXPECT_EQ(in.width, 64);
    EXPECT_EQ(in.height, 48);
    EXPECT_EQ(in.extent_hint.right, 16);
    EXPECT_EQ(in.extent_hint.bottom, 12);
    EXPECT_EQ(in.downsample_x.num, 1);
    EXPECT_EQ(in.downsample_x.den, 4u);
    EXPECT_EQ(in.downsample_y.den, 4u);
    EXPECT_EQ(in.effect_ref, first.effectRef());
    EXPECT_NE(in.effect_ref, second.effectRef());
    // The four host characters are packed into one integer, the first in the highest byte.
    EXPECT_EQ(in.appl_id, 'P' << 24 | 'r' << 16 | 'M' << 8 | 'r');
    EXPECT_EQ(in.version.major, 13);
    EXPECT_EQ(in.version.minor, 28);
    EXPECT_EQ(in.num_params, 28);
    // Time is counted in time_step units, so frame 3 starts at three steps.
    EXPECT_EQ(in.current_time, 3 * in.time_step);
    EXPECT_EQ(in.pica_basicP, &basic);
    EXPECT_EQ(in.utils, &utils);
    // A plain 3 / 4 would be 0; a layer with any pixel keeps at least one, while an empty layer
    // stays empty.
    EXPECT_EQ(renderedSize(3, 4), 1) << "a downsampled layer keeps a pixel";
    EXPECT_EQ(renderedSize(0, 4), 0);
}

// Callbacks that name an instance reach that instance; an effect reference
// the host never gave, or a call from a thread the host is not calling the
// plug-in on, is refused.
TEST(AeHostRoutingTest, CallbacksReachTheInstanceTheyName)
{
    std::ostringstream out;
    AeHostOptions options;
    options.instances = 2;
    AeHost host(options, out, out);
    PF_ParamDef def {};
    def.param_type = PF_Param_FLOAT_SLIDER;
    const PF_InteractCallbacks inter = host.suites().interactCallbacks();
    // No CallScope is open yet, so the host is calling no command on this thread and even a
    // reference it gave out is refused.
    EXPECT_EQ(inter.add_param(host.instance(1).effectRef(), -1, &def), PF_Err_BAD_CALLBACK_PARAM)
        << "no command runs on this thread";
    const void* suite = nullptr;
    // A nonzero result means the suite was refused, again because no call is running on this
    // thread.
    EXPECT_NE(host.suites().basicSuite()->AcquireSuite(kPFParamUtilsSuite, kPFParamUtilsSuiteVersion3, &suite), 0);

    // While scope lives, this thread counts as one the host is calling the plug-in on.
    const FakeSuites::CallScope scope(host.suites());
    EXPECT_EQ(inter.add_param(host.instance(1).effectRef(), -1, &def), PF_Err_NONE);
    // The address of a local parameter definition is no effect reference the host gave out.
    EXPECT_EQ(inter.add_param(reinterpret_cast<PF_ProgPtr>(&def), -1, &def), PF_Err_BAD_CALLBACK_PARAM);
    // Instance 1 grew from one parameter to two and instance 0 kept its one, so the accepted add
    // reached only the instance it named.
    EXPECT_EQ(host.instance(0).parameters().count(), 1);
    EXPECT_EQ(host.instance(1).parameters().count(), 2);

    ASSERT_EQ(host.suites().basicSuite()->AcquireSuite(kPFParamUtilsSuite, kPFParamUtilsSuiteVersion3, &suite), 0);
    const auto* paramUtils = static_cast<const PF_ParamUtilsSuite3*>(suite);
    def.ui_flags = PF_PUI_DISABLED;
    // Index 1 is the parameter just added; its disabled flag then appears in the parameters handed
    // to later commands.
    EXPECT_EQ(paramUtils->PF_UpdateParamUI(host.instance(1).effectRef(), 1, &def), PF_Err_NONE);
    EXPECT_EQ(host.instance(1).parameters().commandParams(PF_LayerDef {})[1].ui_flags, PF_PUI_DISABLED);
    EXPECT_EQ(paramUtils->PF_UpdateParamUI(nullptr, 1, &def), PF_Err_BAD_CALLBACK_PARAM);
    EXPECT_EQ(host.suites().basicSuite()->ReleaseSuite(kPFParamUtilsSuite, kPFParamUtilsSuiteVersion3), 0);
    // The refused acquire held nothing and the one granted acquire was released, so the count is
    // back to zero.
    EXPECT_EQ(host.suites().heldSuites(), 0);
}

class AeHostToolTest : public ::testing::Test {
protected:
    // Runs the tool in this process, catching its output and errors in the fixture's streams.
    int run(const std::vector<std::string>& arguments) { return runAeHost(arguments, out, errors); }

    // A picture the host can read.
    std::string picture()
    {
        FrameImage frame;
        frame.width = 2;
        frame.height = 2;
        // 16 bytes: four per pixel of the 2 x 2 frame.
        frame.pixels.assign(16, 0xFF);
        const std::string path = environment.path("in.png");
        EXPECT_TRUE(saveFrameImage(frame, QString::fromStdString(path)));
        return path;
    }

    // An empty info writes no Info.plist and an empty binary copies none, so each case below can
    // build a bundle broken in one way.
    std::string bundleWith(const std::string& info, const std::string& binary = "")
    {
        const std::string bundle = environment.path("Fake.plugin");
        fs::create_directories(bundle + "/Contents/Linux-x86-64");
        if (!info.empty())
            Pentimor::Test::writeFile(bundle + "/Contents/Info.plist", info);
        if (!binary.empty())
            fs::copy_file(binary, bundle + "/Contents/Linux-x86-64/Fake.so");
        return bundle;
    }

    Pentimor::Test::ScopedTestEnvironment environment;
    std::ostringstream out;
    std::ostringstream errors;
};

// Names Fake.so as the executable, the name bundleWith gives any binary it copies.
const char* const fakeInfo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                             "\t<key>CFBundleExecutable</key>\n\t<string>Fake.so</string>\n</dict>\n</plist>\n";

TEST_F(AeHostToolTest, AnUnreadablePictureStopsBeforeThePlugInLoads)
{
    Pentimor::Test::writeFile(environment.path("broken.png"), "not a picture");
    // The picture is read first, so even a bundle path that does not exist yields the picture's
    // error and status 1, and no output file is made.
    EXPECT_EQ(run({environment.path("no-bundle"), environment.path("broken.png"), environment.path("out.png")}),
              1);
    EXPECT_THAT(errors.str(), HasSubstr("ae-host: cannot read " + environment.path("broken.png") + ": "));
    EXPECT_FALSE(fs::exists(environment.path("out.png")));
}

TEST_F(AeHostToolTest, FoldersThatAreNoPlugInBundleAreNamed)
{
    const std::string input = picture();
    const struct {
        const char* what;
        std::string info;
        std::string binary;
        const char* message;
    } cases[] = {
        {"no Info.plist", "", "", "Info.plist is missing or not a property list"},
        {"no executable key", "<plist><dict></dict></plist>", "", "names no CFBundleExecutable"},
        {"no binary", fakeInfo, "", "Fake.so is missing"},
        {"binary that does not load", fakeInfo, environment.path("in.png"), "cannot load"},
    };
    for (const auto& bundle : cases) {
        // Removed each round because copy_file fails on an existing target and a previous round's
        // Info.plist would linger; errors is cleared so each message is checked alone.
        fs::remove_all(environment.path("Fake.plugin"));
        errors.str("");
        EXPECT_EQ(run({bundleWith(bundle.info, bundle.binary), input, environment.path("out.png")}), 1)
            << bundle.what;
        EXPECT_THAT(errors.str(), HasSubstr(bundle.message)) << bundle.what;
    }
    // A bundle folder that does not exist at all gets its own message.
    EXPECT_EQ(run({environment.path("nowhere"), input, environment.path("out.png")}), 1);
    EXPECT_THAT(errors.str(), HasSubstr("no bundle at " + environment.path("nowhere")));
}

TEST_F(AeHostToolTest, ABinaryWithoutTheEntryPointIsNamed)
{
    // A library that loads but does not export EntryPointFunc; the test is skipped where it is not
    // at this path.
    const std::string library = "/usr/lib/x86_64-linux-gnu/libz.so.1";
    if (!fs::exists(library))
        GTEST_SKIP() << "no shared library at hand";
    EXPECT_EQ(run({bundleWith(fakeInfo, library), picture(), environment.path("out.png")}), 1);
    EXPECT_THAT(errors.str(), HasSubstr("does not export EntryPointFunc"));
}

// ae-host as a person runs it, through the built plug-in bundle.
TEST(AeHostTool, CommandLinesGiveTheirStatusFirstLineAndNoStrayFile)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    const std::string bundle = Pentimor::Test::binaryDir() + "/bundles/PentimorVideoAE.plugin";
    FrameImage frame;
    frame.width = 8;
    frame.height = 6;
    // 8 * 6 * 4 bytes, four per pixel, all set to the same value.
    frame.pixels.assign(8 * 6 * 4, 0xC0);
    const std::string in = environment.path("in.png");
    writeFrameImage(frame, in);
    // An ordinary file named file, so an output under file/ cannot have its folder created.
    Pentimor::Test::writeFile(environment.path("file"), "");
    const std::string out = environment.path("out/out.png");
    const std::string none = environment.path("none.png");
    // Each case gives the arguments, the expected exit status and a text the first line of output
    // must hold.
    std::vector<Pentimor::Test::CommandCase> cases = {
        {{"--help"}, 0, "usage: ae-host [options] <bundle.plugin>"},
        {{"--list-presets", bundle}, 0, "Custom"},
        {{bundle, "--list-params"}, 0, "index  id"},
        {{bundle, in, environment.path("out/made/out.tif"), "--preset=abstract"}, 0, "About:", {"made"}},
        {{bundle, in}, 2, "ae-host: pictures come in pairs"},
        {{"--threads", "0", bundle, in, out}, 2, "ae-host: --threads: '0' is not a whole number from 1 to 64"},
        {{bundle, in, environment.path("out/out.bmp")},
         2,
         "ae-host: cannot write " + environment.path("out/out.bmp") + ": unknown extension '.bmp'"},
        {{"--preset", "Oil", bundle, in, out}, 2, "ae-host: unknown preset 'Oil'; the closest are 'Oil Art'"},
        {{bundle, none, out}, 1, "ae-host: cannot read " + none + ": No such file or directory"},
        {{bundle, in, environment.path("file/out.png")},
         1,
         "ae-host: cannot create the folder " + environment.path("file")},
        {{environment.path("nowhere"), in, out}, 1, "ae-host: no bundle at " + environment.path("nowhere")},
    };
    // Pairs the bundle and input with a function that gives the expected first-line text, About:,
    // for any output path.
    const Pentimor::Test::PictureRun run = {{bundle, in}, [](const std::string&) { return "About:"; }};
    // Cases where the channel folder is refused; for those the expected message starts with this
    // GLOBAL_SETUP failure text.
    const std::vector<Pentimor::Test::CommandCase> folderRefusals = Pentimor::Test::channelFolderRefusalCases(
        environment, run, "ae-host: GLOBAL_SETUP (cmd 1) failed with error 517: Exception caught: ");
    cases.insert(cases.end(), folderRefusals.begin(), folderRefusals.end());
    // Runs the built tool on every case inside this test's environment.
    Pentimor::Test::runCommandTable(AE_HOST_TOOL, environment, run, cases);
}

}  // namespace
