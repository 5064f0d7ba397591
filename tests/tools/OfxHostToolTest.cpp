// ofx-host as a person runs it: pictures through an OpenFX bundle.
#include "tests/plugins/ofx/PluginBundleCopy.h"
#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "tests/tools/OrientedJpeg.h"
#include "tests/tools/ToolCommandTable.h"

#include "tools/host-support/FrameImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <sstream>

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

// Outcome of one run of the tool: its exit status and the text it wrote to standard error.
// Standard output is written to a file and is not part of the result.
struct ToolRun {
    int status;
    std::string errors;
};

class OfxHostTool : public ::testing::Test {
protected:
    // Sets ORVEL_RPC_LOG to 1 in the fixture's scoped environment before any test body runs.
    OfxHostTool() { environment_.set("ORVEL_RPC_LOG", "1"); }

    // Runs the tool to its end, sending standard output and standard error to stdout.txt and
    // stderr.txt in the environment, and then reads stderr.txt back as the run's errors.
    ToolRun run(const std::vector<std::string>& arguments)
    {
        const int status = runToEnd(OFX_HOST_TOOL, arguments, environment_.path("stdout.txt"),
                                    environment_.path("stderr.txt"));
        return {status, readFile(environment_.path("stderr.txt"))};
    }

    // A small picture of the sample photograph.
    std::string picture(const std::string& name, int width = 24, int height = 16)
    {
        // Each picture is the same sample photograph resampled to width by height, 24 by 16 unless
        // given, so pictures made here differ only in size.
        const FrameImage frame = resampleFrame(loadFrameImage(QString::fromStdString(samplePhotoPath())), width,
                                               height);
        const std::string path = environment_.path(name);
        // Parent folders are made first, so names such as "in/frame_0100.png" or "in%/p%_1.png"
        // work without a separate setup step.
        fs::create_directories(fs::path(path).parent_path());
        // EXPECT rather than ASSERT: a failed save is reported, and the path is still returned to
        // the caller.
        EXPECT_TRUE(saveFrameImage(frame, QString::fromStdString(path)));
        return path;
    }

    // Lists the file names directly inside folder, without descending. A missing folder sets
    // error, so the loop never runs and the result is empty; a read error partway stops with the
    // names gathered so far.
    std::vector<std::string> filesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator entry(environment_.path(folder), error), end; !error && entry != end;
             entry.increment(error))
            names.push_back(entry->path().filename().string());
        // Directory order is unspecified, so the names are sorted before tests compare them.
        // Lexicographic order puts "f10.png" before "f2.png".
        std::sort(names.begin(), names.end());
        return names;
    }

    ScopedTestEnvironment environment_;
};

// One table of command lines covers help, usage errors (status 2) and failures while running
// (status 1). Each case is checked for its status, for the text its errors must hold and, where
// listed, for the names it must create.
TEST_F(OfxHostTool, CommandLinesGiveTheirStatusFirstLineAndNoStrayFile)
{
    const std::string in = picture("in.png");
    // A file with a picture's extension but no picture data, for the "cannot read" case.
    writeFile(environment_.path("text.png"), "not a picture");
    // A plain file where a folder is expected, so the tool cannot create "file/out.png".
    writeFile(environment_.path("file"), "");
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    const std::string missing = environment_.path("Missing.ofx.bundle");
    // A bundle with a Contents folder but no binary folder, which is refused as not an OpenFX
    // bundle.
    fs::create_directories(missing + "/Contents");
    const std::string exportless = environment_.path("Exportless.ofx.bundle");
    fs::create_directories(exportless + "/Contents/Linux-x86-64");
    // A bundle holding a module that the test expects to lack an OfxGetNumberOfPlugins export.
    fs::copy_file(OFX_TEST_MODULE, exportless + "/Contents/Linux-x86-64/Exportless.ofx");
    const std::string foreign = environment_.path("Foreign.ofx.bundle");
    fs::create_directories(foreign + "/Contents/Linux-x86-64");
    fs::copy_file(OFX_FOREIGN_PLUGIN, foreign + "/Contents/Linux-x86-64/Foreign.ofx");
    // The "out" folder does not exist yet; the successful cases expect the tool to create it.
    const std::string out = environment_.path("out/out.png");
    const std::string none = environment_.path("none.png");
    // A '%' that starts no frame number, "%%" in a pattern, frame numbers
    // of ten digits.
    const std::string percent = picture("cat 50%.png");
    // The folder "in%" is matched by a pattern spelling it "%%". Frames 999999999 and 1000000000
    // show that a ten-digit number is read as one frame. Their outputs sort as "f_1000000000.png"
    // before "f_999999999.png".
    for (const char* name : {"in%/p%_1.png", "in%/p%_2.png", "long/f_999999999.png", "long/f_1000000000.png"})
        picture(name);

    // "--window 0,0,25,16" is one column wider than the 24-pixel picture. With "--origin 5,5", the
    // window 0,0,4,4 lies wholly outside the picture, which now starts at 5,5. "Seed=10000" is one
    // above the top of its range, 0 to 9999. "Preset=abstract" is accepted in lower case, while
    // "abstrac" only draws a suggestion.
    std::vector<CommandCase> cases = {
        {{"--help"}, 0, "usage: ofx-host [options] <bundle.ofx.bundle>"},
        {{bundle, in, out, "--depth=float", "--preset", "oil art"}, 0, "", {"out.png"}},
        {{bundle, in, environment_.path("out/made/here.jpg")}, 0, "", {"made"}},
        {{bundle, in, out, "--depth"}, 2, "ofx-host: --depth needs a value"},
        {{bundle, in}, 2, "ofx-host: pictures come in pairs"},
        {{"--depth", "half", bundle, in, out}, 2, "ofx-host: --depth: unknown depth 'half'"},
        {{"--components", "bgr", bundle, in, out}, 2, "ofx-host: --components: unknown components 'bgr'"},
        {{"--renders-at-once", "many", bundle, in, out}, 2, "ofx-host: --renders-at-once: 'many' is not a whole"},
        {{"--origin", "2147483600,0", bundle, in, out},
         2,
         "ofx-host: --origin: '2147483600' is not a whole number"},
        {{"--window", "0,0,25,16", bundle, in, out}, 2, "ofx-host: the window 0,0,25,16 does not lie inside"},
        {{"--origin", "5,5", "--window", "0,0,4,4", bundle, in, out}, 2, "ofx-host: the window 0,0,4,4"},
        {{bundle, in, environment_.path("out/out.bmp")},
         2,
         "ofx-host: cannot write " + environment_.path("out/out.bmp") + ": unknown extension '.bmp'"},
        {{"--preset", "abstrac", bundle, in, out},
         2,
         "ofx-host: unknown preset 'abstrac'; the closest are 'Abstract'"},
        {{"--set", "Seed=10000", bundle, in, out},
         2,
         "ofx-host: --set: 10000 is outside the range of Seed (9): 0 to 9999"},
        {{"--set", "Sead=1", bundle, in, out}, 2, "ofx-host: unknown parameter 'Sead'; the closest are 'Seed'"},
        {{"--set", "99=1", bundle, in, out}, 2, "ofx-host: unknown parameter id 99; the ids are "},
        {{"--set", "Seed=many", bundle, in, out}, 2, "ofx-host: --set: 'many' is not a number for Seed (9)"},
        {{"--set", "Preset=abstract", bundle, in, out}, 0, "", {"out.png"}},
        {{"--set", "Preset=abstrac", bundle, in, out},
         2,
         "ofx-host: --set: 'abstrac' is no choice of Preset (27); its choices are 'Custom', 'Default', 'Abstract'"},
        {{bundle, percent, environment_.path("out/cat 50%.png")}, 0, "", {"cat 50%.png"}},
        {{bundle, environment_.path("in%%/p%%_%d.png"), environment_.path("out/%d%%.png")},
         0,
         "",
         {"1%.png", "2%.png"}},
        {{bundle, environment_.path("long/f_%d.png"), environment_.path("out/f_%d.png")},
         0,
         "",
         {"f_1000000000.png", "f_999999999.png"}},
        {{bundle, none, out}, 1, "ofx-host: cannot read " + none + ": No such file or directory"},
        {{bundle, environment_.path("text.png"), out}, 1, "ofx-host: cannot read " + environment_.path("text.png")},
        {{bundle, in, environment_.path("file/out.png")},
         1,
         "ofx-host: cannot create the folder " + environment_.path("file")},
        {{environment_.path("plugin"), in, out},
         1,
         "ofx-host: " + environment_.path("plugin") + " is not an OpenFX"},
        {{missing, in, out}, 1, "ofx-host: " + missing + " is not an OpenFX bundle"},
        {{exportless, in, out},
         1,
         "ofx-host: " + exportless
             + "/Contents/Linux-x86-64/Exportless.ofx does not export OfxGetNumberOfPlugins"},
        {{foreign, in, out}, 1, "ofx-host: " + foreign + " holds a plug-in of another API or version"},
    };
    // The shared folder-refusal cases start from the bundle and the input picture. Here they
    // expect each refusal's text to begin with "ofx-host: OfxMessageError: ".
    const PictureRun run = {{bundle, in}, [](const std::string&) { return ""; }};
    const std::vector<CommandCase> folderRefusals = channelFolderRefusalCases(environment_, run,
                                                                              "ofx-host: OfxMessageError: ");
    cases.insert(cases.end(), folderRefusals.begin(), folderRefusals.end());
    // All cases, the table's own and the shared ones, run through the same checker against this
    // fixture's environment.
    runCommandTable(OFX_HOST_TOOL, environment_, run, cases);
}

TEST_F(OfxHostTool, ListsThePresetSelectorsChoices)
{
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    // --list-presets writes one preset name per line to standard output, which is captured in
    // presets.txt.
    const int status = runToEnd(OFX_HOST_TOOL, {"--list-presets", bundle}, environment_.path("presets.txt"));
    EXPECT_EQ(status, 0);
    std::vector<std::string> names;
    std::istringstream lines(readFile(environment_.path("presets.txt")));
    for (std::string line; std::getline(lines, line);)
        names.push_back(line);
    // There are 37 names, and the first three follow the order that the Preset choice error lists:
    // Custom, Default, Abstract.
    ASSERT_EQ(names.size(), 37u);
    EXPECT_EQ(names[0], "Custom");
    EXPECT_EQ(names[1], "Default");
    EXPECT_EQ(names[2], "Abstract");
    EXPECT_EQ(names[36], "Wide Strokes");
}

// Frames numbered from 0100: a range, then a resume that leaves what exists,
// then a gap that is named.
TEST_F(OfxHostTool, SequencesFromTheLowestNumberWithARangeAResumeAndAGap)
{
    // Makes frame_0100 to frame_0103: "frame_0" + "100" gives frame_0100, four digits to match
    // %04d.
    for (int number = 100; number <= 103; ++number)
        picture("in/frame_0" + std::to_string(number) + ".png");
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    const std::string inputs = environment_.path("in/frame_%04d.png");
    const std::string outputs = environment_.path("out/frame_%04d.png");
    // The range 101-102 is inclusive and counts frame numbers, not positions, so only frame_0101
    // and frame_0102 are painted.
    ToolRun result = run({bundle, inputs, outputs, "--frames", "101-102"});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(filesIn("out"), (std::vector<std::string> {"frame_0101.png", "frame_0102.png"}));

    // Marks frame_0101 with text that is not a picture, so it shows whether the resume rewrote it.
    writeFile(environment_.path("out/frame_0101.png"), "painted before");
    // Two of the four outputs exist now, 0101 and 0102, so only 0100 and 0103 are painted:
    // "painted 2 frames".
    result = run({"--skip-existing", bundle, inputs, outputs});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.errors.find("ofx-host: 2 of 4 outputs exist already"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("painted 2 frames"), std::string::npos) << result.errors;
    EXPECT_EQ(filesIn("out"),
              (std::vector<std::string> {"frame_0100.png", "frame_0101.png", "frame_0102.png", "frame_0103.png"}));
    EXPECT_EQ(readFile(environment_.path("out/frame_0101.png")), "painted before");

    // Removing frame 0102 leaves a gap between 0101 and 0103. The run must fail with status 2 and
    // name the missing file.
    fs::remove(environment_.path("in/frame_0102.png"));
    result = run({bundle, inputs, environment_.path("gap/frame_%04d.png")});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find("ofx-host: frame 102 is missing: " + environment_.path("in/frame_0102.png")),
              std::string::npos)
        << result.errors;
    // The gap is found before any output is written, so not even the output folder is created.
    EXPECT_FALSE(fs::exists(environment_.path("gap")));
}

// A frame of a clip whose data ends early ends the run naming it: every
// frame before it is written, also those painted beside the frames written
// before the damaged one was read, and none after it.
TEST_F(OfxHostTool, ADamagedFrameKeepsEveryFrameBeforeItAndNoneAfter)
{
    // Each case gives the number of frames, the damaged frame's number and how many renders run at
    // once. Example: {3, 1, "2"} damages the first frame, so nothing is kept. {3, 3, "4"} allows
    // more renders than there are frames and keeps f1 and f2. {20, 15, "8"} keeps f1 to f14,
    // including frames painted beside the batch that reached f15.
    const struct {
        int frames;
        int damaged;
        const char* rendersAtOnce;
    } cases[] = {
        {20, 15, "8"}, {20, 15, "1"}, {3, 2, "3"}, {3, 1, "2"}, {3, 3, "4"},
    };
    const std::string frame = picture("frame.png");
    // The bytes of one good frame file; each clip frame is a copy of them, and the damaged one is
    // cut to half their length.
    const std::string whole = readFile(frame);
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames, frame " + std::to_string(c.damaged) + " damaged, "
                     + c.rendersAtOnce + " at once");
        // The same clip and out folders serve every case, so they are cleared first to keep
        // earlier cases' files out of the comparison.
        fs::remove_all(environment_.path("clip"));
        fs::remove_all(environment_.path("out"));
        fs::create_directories(environment_.path("clip"));
        std::vector<std::string> kept;
        for (int number = 1; number <= c.frames; ++number) {
            const std::string name = "f" + std::to_string(number) + ".png";
            // Its header whole, its pixel data cut short.
            writeFile(environment_.path("clip/" + name),
                      number == c.damaged ? whole.substr(0, whole.size() / 2) : whole);
            if (number < c.damaged)
                kept.push_back(name);
        }
        // Sorted to match filesIn's lexicographic order, for example "f10.png" before "f2.png" in
        // the 20-frame cases.
        std::sort(kept.begin(), kept.end());
        const ToolRun result = run({"--renders-at-once", c.rendersAtOnce, bundle,
                                    environment_.path("clip/f%d.png"), environment_.path("out/f%d.png")});
        EXPECT_EQ(result.status, 1) << result.errors;
        const std::string damaged = environment_.path("clip/f" + std::to_string(c.damaged) + ".png");
        EXPECT_NE(result.errors.find("ofx-host: cannot read " + damaged + ": "), std::string::npos)
            << result.errors;
        EXPECT_EQ(filesIn("out"), kept);
    }
}

// Several frames at once, as the host chooses by default, paint the same
// bytes as one frame at a time.
TEST_F(OfxHostTool, FramesAtOnceByDefaultPaintTheSameBytesAsOneAtATime)
{
    for (int number = 1; number <= 4; ++number)
        picture("in/f" + std::to_string(number) + ".png", 24 + number, 16);
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    const std::string inputs = environment_.path("in/f%d.png");
    ToolRun result = run({bundle, inputs, environment_.path("default/f%d.png")});
    EXPECT_EQ(result.status, 0) << result.errors;
    result = run({"--renders-at-once", "1", bundle, inputs, environment_.path("single/f%d.png")});
    EXPECT_EQ(result.status, 0) << result.errors;
    for (int number = 1; number <= 4; ++number) {
        const std::string name = "/f" + std::to_string(number) + ".png";
        // Compares byte for byte: painting several frames together must not change any output
        // compared with painting one at a time.
        EXPECT_EQ(readFile(environment_.path("default") + name), readFile(environment_.path("single") + name))
            << name;
    }
}

// A photo stored sideways with its orientation tag is painted upright.
TEST_F(OfxHostTool, PaintsAPhoneJpegUpright)
{
    // A uniform 24 by 16 picture, stored with orientation 6.
    QImage stored(24, 16, QImage::Format_RGB32);
    stored.fill(qRgb(40, 120, 200));
    const QByteArray jpeg = jpegWithOrientation(stored, 6);
    writeFile(environment_.path("phone.jpg"), jpeg.toStdString());
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    const ToolRun result = run({bundle, environment_.path("phone.jpg"), environment_.path("out/phone.png")});
    EXPECT_EQ(result.status, 0) << result.errors;
    const FrameImage painted = loadFrameImage(QString::fromStdString(environment_.path("out/phone.png")));
    // Turned upright, the output's width and height swap from 24 by 16 to 16 by 24.
    EXPECT_EQ(painted.width, 16);
    EXPECT_EQ(painted.height, 24);
}

TEST_F(OfxHostTool, PaintsNumberedFramesAsSuccessiveFramesOfAClip)
{
    for (int number = 1; number <= 3; ++number)
        picture("in/frame_000" + std::to_string(number) + ".png");
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    // Float depth, RGB components, an origin of 100,50, negative row bytes and two renders at
    // once, all in one run over three frames.
    const ToolRun result = run({"--depth", "float", "--components", "rgb", "--origin", "100,50",
                                "--negative-row-bytes", "--renders-at-once", "2", bundle,
                                environment_.path("in/frame_%04d.png"), environment_.path("out/frame_%04d.png")});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(filesIn("out"), (std::vector<std::string> {"frame_0001.png", "frame_0002.png", "frame_0003.png"}));
    EXPECT_NE(result.errors.find("frame 3 of 3"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("painted 3 frames"), std::string::npos) << result.errors;
    const FrameImage painted = loadFrameImage(QString::fromStdString(environment_.path("out/frame_0002.png")));
    // The origin moves the picture's coordinates but not its size, so the painted frame stays 24
    // by 16.
    EXPECT_EQ(painted.width, 24);
    EXPECT_EQ(painted.height, 16);
}

// The stand-in application answers every frame after the first without rows.
TEST_F(OfxHostTool, AFailedFrameEndsTheRunAndKeepsTheFramesWrittenBefore)
{
    for (int number = 0; number <= 2; ++number)
        picture("in/f" + std::to_string(number) + ".png");
    // The bundle is copied from a running fixture application in place of the built one; per the
    // comment above, it fails every frame after the first.
    const std::string app = appBundleRunning(environment_.path("fixture"), OFX_FIXTURE_APPLICATION);
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), app);
    fs::create_directories(environment_.path("out"));
    // One frame at a time: with frames in flight beside the failed one, the
    // plug-in log's last line may come from another frame's render.
    const ToolRun result =
        run({"--renders-at-once", "1", bundle, environment_.path("in/f%d.png"), environment_.path("out/f%d.png")});
    // Status 1 and only f0.png written: f1's render fails, and the run stops before f2.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(filesIn("out"), std::vector<std::string> {"f0.png"});
    EXPECT_NE(result.errors.find("OfxImageEffectActionRender of " + environment_.path("in/f1.png")
                                 + " failed with status 1"),
              std::string::npos)
        << result.errors;
    // The plug-in's own words about the frame, in place of the plug-in log's last line.
    EXPECT_NE(result.errors.find("ofx-host: OfxMessageError: the render application"), std::string::npos)
        << result.errors;
    // The plug-in log's last line is not printed when the plug-in's own message stands in its
    // place.
    EXPECT_EQ(result.errors.find("plug-in log:"), std::string::npos) << result.errors;
}

}  // namespace
}  // namespace Pentimor::Test
