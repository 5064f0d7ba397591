// ofx-host as a person runs it: pictures through an OpenFX bundle.
#include "tests/plugins/ofx/PluginBundleCopy.h"
#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"

#include "tools/host-support/FrameImage.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string errors;
};

class OfxHostTool : public ::testing::Test {
protected:
    OfxHostTool() { environment_.set("ORVEL_RPC_LOG", "1"); }

    ToolRun run(const std::vector<std::string>& arguments)
    {
        const int status = runToEnd(OFX_HOST_TOOL, arguments, environment_.path("stdout.txt"),
                                    environment_.path("stderr.txt"));
        return {status, readFile(environment_.path("stderr.txt"))};
    }

    // A small picture of the sample photograph, or of an opaque colour ramp on
    // machines without the photographs.
    std::string picture(const std::string& name, int width = 24, int height = 16)
    {
        const FrameImage frame = fileExists(samplePhotoPath())
            ? resampleFrame(loadFrameImage(QString::fromStdString(samplePhotoPath())), width, height)
            : colourRamp(width, height);
        const std::string path = environment_.path(name);
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_TRUE(saveFrameImage(frame, QString::fromStdString(path)));
        return path;
    }

    static FrameImage colourRamp(int width, int height)
    {
        FrameImage frame;
        frame.width = width;
        frame.height = height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t argb[] = {255, std::uint8_t(x * 255 / width), std::uint8_t(y * 255 / height),
                                             128};
                frame.pixels.insert(frame.pixels.end(), std::begin(argb), std::end(argb));
            }
        }
        return frame;
    }

    std::vector<std::string> filesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator entry(environment_.path(folder), error), end; !error && entry != end;
             entry.increment(error))
            names.push_back(entry->path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScopedTestEnvironment environment_;
};

TEST_F(OfxHostTool, BadInputGetsOneClearMessageAndWritesNothing)
{
    const std::string in = picture("in.png");
    writeFile(environment_.path("text.png"), "not a picture");
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    const std::string missing = environment_.path("Missing.ofx.bundle");
    fs::create_directories(missing + "/Contents");
    const std::string exportless = environment_.path("Exportless.ofx.bundle");
    fs::create_directories(exportless + "/Contents/Linux-x86-64");
    fs::copy_file(OFX_TEST_MODULE, exportless + "/Contents/Linux-x86-64/Exportless.ofx");
    const std::string foreign = environment_.path("Foreign.ofx.bundle");
    fs::create_directories(foreign + "/Contents/Linux-x86-64");
    fs::copy_file(OFX_FOREIGN_PLUGIN, foreign + "/Contents/Linux-x86-64/Foreign.ofx");
    const std::string out = environment_.path("out/out.png");
    fs::create_directories(environment_.path("out"));

    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{bundle, environment_.path("text.png"), out}, 2, "cannot read the picture"},
        {{bundle, environment_.path("none.png"), out}, 2, "cannot read the picture"},
        {{environment_.path("plugin"), in, out}, 2, "is not an OpenFX bundle"},
        {{missing, in, out}, 1, "Missing.ofx is missing"},
        {{exportless, in, out}, 1, "does not export OfxGetNumberOfPlugins"},
        {{foreign, in, out}, 1, "another API or version: OfxOtherPluginAPI 2"},
        {{"--window", "0,0,25,16", bundle, in, out}, 2, "does not lie inside the image"},
        {{"--origin", "5,5", "--window", "0,0,4,4", bundle, in, out}, 2, "does not lie inside the image"},
        {{"--depth", "half", bundle, in, out}, 2, "unknown depth 'half'"},
        {{"--components", "bgr", bundle, in, out}, 2, "unknown components 'bgr'"},
        {{"--renders-at-once", "many", bundle, in, out}, 2, "'many' is not an integer"},
        {{bundle, in}, 2, "pictures come in pairs"},
        {{bundle, in, environment_.path("nowhere/out.png")}, 2, "nowhere/out.png does not exist"},
        {{"--preset", "No Such Preset", bundle, in, out}, 1, "unknown preset 'No Such Preset'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const ToolRun result = run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        EXPECT_EQ(filesIn("out"), std::vector<std::string>{});
    }
}

TEST_F(OfxHostTool, PaintsNumberedFramesAsSuccessiveFramesOfAClip)
{
    for (int number = 1; number <= 3; ++number)
        picture("in/frame_000" + std::to_string(number) + ".png");
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), builtAppBundle());
    fs::create_directories(environment_.path("out"));
    const ToolRun result = run({"--depth", "float", "--components", "rgb", "--origin", "100,50", "--negative-row-bytes",
                            "--renders-at-once", "2", bundle, environment_.path("in/frame_%04d.png"),
                            environment_.path("out/frame_%04d.png")});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(filesIn("out"), (std::vector<std::string>{"frame_0001.png", "frame_0002.png", "frame_0003.png"}));
    EXPECT_NE(result.errors.find("frame 3 of 3"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("painted 3 frames"), std::string::npos) << result.errors;
    const FrameImage painted = loadFrameImage(QString::fromStdString(environment_.path("out/frame_0002.png")));
    EXPECT_EQ(painted.width, 24);
    EXPECT_EQ(painted.height, 16);
}

// The stand-in application answers every frame after the first without rows.
TEST_F(OfxHostTool, AFailedFrameEndsTheRunAndKeepsTheFramesWrittenBefore)
{
    for (int number = 0; number <= 2; ++number)
        picture("in/f" + std::to_string(number) + ".png");
    const std::string app = appBundleRunning(environment_.path("fixture"), OFX_FIXTURE_APPLICATION);
    const std::string bundle = copyPluginBundle(environment_.path("plugin"), app);
    fs::create_directories(environment_.path("out"));
    const ToolRun result = run({bundle, environment_.path("in/f%d.png"), environment_.path("out/f%d.png")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(filesIn("out"), std::vector<std::string>{"f0.png"});
    EXPECT_NE(result.errors.find("OfxImageEffectActionRender of " + environment_.path("in/f1.png") +
                                 " failed with status 1"),
              std::string::npos)
        << result.errors;
    EXPECT_NE(result.errors.find("plug-in log: [M]"), std::string::npos) << result.errors;
}

}  // namespace
}  // namespace Pentimor::Test
