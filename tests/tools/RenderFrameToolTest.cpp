// The render-frame tool as a person runs it: picture files in, painted PNGs out.

#include "tests/service/AppProcess.h"
#include "tests/tools/ToolCommandTable.h"

#include "VRPC/ChildProcess.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

QString qPath(const std::string& path)
{
    return QString::fromStdString(path);
}

TEST(RenderFrameTool, PaintsJpegAndTiffPicturesWithAPresetIntoPngs)
{
    ScopedTestEnvironment environment;
    const QImage original(qPath(samplePhotoPath()));
    ASSERT_FALSE(original.isNull()) << samplePhotoPath();
    // A small copy of the sample photo is enough to prove the size is kept and both formats are
    // read.
    const QImage photo = original.scaled(60, 40);
    ASSERT_TRUE(photo.save(qPath(environment.path("in.jpg")), "JPEG"));
    ASSERT_TRUE(photo.save(qPath(environment.path("in.tiff")), "TIFF"));

    // One run takes both input and output pairs after a single preset option.
    EXPECT_EQ(runToEnd(RENDER_FRAME_TOOL,
                       {"--preset", "Abstract", environment.path("in.jpg"), environment.path("jpg.png"),
                        environment.path("in.tiff"), environment.path("tiff.png")},
                       environment.path("out.txt")),
              0);
    for (const char* name : {"jpg.png", "tiff.png"}) {
        const QImage painted(qPath(environment.path(name)));
        // Painting keeps the picture's size, 60 x 40, whatever the input format.
        EXPECT_EQ(painted.size(), photo.size()) << name;
    }
}

TEST(RenderFrameTool, CommandLinesGiveTheirStatusFirstLineAndNoStrayFile)
{
    ScopedTestEnvironment environment;
    const std::string in = environment.path("in.png");
    ASSERT_TRUE(QImage(12, 8, QImage::Format_RGB32).save(qPath(in)));
    // A text file with a .png extension: reading it fails with status 1, not a command-line error.
    writeFile(environment.path("not-a-picture.png"), "text");
    // Its header whole, its pixel data cut short.
    const std::string cut = environment.path("cut.png");
    // Varied pixels keep the PNG data long enough that halving the file cuts the pixel data while
    // the header at its start stays whole.
    QImage gradient(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    ASSERT_TRUE(gradient.save(qPath(cut)));
    const std::string whole = readFile(cut);
    writeFile(cut, whole.substr(0, whole.size() / 2));
    const std::string out = environment.path("out/out.png");
    const std::string none = environment.path("none.png");
    // In the case with cut.png, out.png is written before the damaged input stops the run, while
    // cut.png and after.png never appear.
    std::vector<CommandCase> cases = {
        {{"--help"}, 0, "usage: render-frame [options] <input> <output>"},
        {{in, environment.path("out/new/out.jpg"), "--preset=fine strokes"},
         0,
         environment.path("out/new/out.jpg"),
         {"new"}},
        {{in}, 2, "render-frame: pictures come in pairs"},
        {{in, environment.path("out/out.gif")},
         2,
         "render-frame: cannot write " + environment.path("out/out.gif") + ": unknown extension '.gif'"},
        {{"--preset", "No Such Preset", in, out}, 2, "render-frame: unknown preset 'No Such Preset'; the closest"},
        {{none, out}, 1, "render-frame: cannot read " + none + ": No such file or directory"},
        {{environment.path("not-a-picture.png"), out},
         1,
         "render-frame: cannot read " + environment.path("not-a-picture.png")},
        // The pictures before a damaged one are written, none after it.
        {{in, out, cut, environment.path("out/cut.png"), in, environment.path("out/after.png")},
         1,
         "render-frame: cannot read " + cut + ": ",
         {"out.png"}},
        {{"--list-presets"}, 0, "Custom"},
        {{"--list-presets", in, out}, 2, "render-frame: --list-presets takes no pictures"},
    };
    const PictureRun run = {{in}, [](const std::string& output) { return output; }};
    // The folder refusal cases share the run settings and the "render-frame: " prefix of every
    // error line, and are checked in the same table.
    const std::vector<CommandCase> folderRefusals = channelFolderRefusalCases(environment, run, "render-frame: ");
    cases.insert(cases.end(), folderRefusals.begin(), folderRefusals.end());
    runCommandTable(RENDER_FRAME_TOOL, environment, run, cases);
}

// A render application that takes the connection and never answers: the
// peer tool as a Slave, its debug lines in the plug-in log it is given.
std::string silentApplication(ScopedTestEnvironment& environment)
{
    const std::string bundle = environment.path("Silent.app");
    // The Info.plist names "silent" as the bundle's executable, which is the script written below.
    writeFile(bundle + "/Contents/Info.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
              "  <key>CFBundleExecutable</key>\n  <string>silent</string>\n</dict>\n</plist>\n");
    const std::string executable = bundle + "/Contents/Linux-x86-64/silent";
    // The script passes its first argument to the peer as the Slave's channel and its second as
    // the log, then replaces itself with the peer, so stopping it stops the peer.
    writeFile(executable, std::string("#!/bin/sh\nexec \"") + VRPC_PEER + "\" --log \"$2\" slave \"$1\" silent\n");
    ::chmod(executable.c_str(), 0700);
    return bundle;
}

std::vector<std::string> channelFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Channel files end in _m2s or _s2m. The length check keeps substr in range and skips a
        // name that is only the suffix.
        if (name.size() > 4 && (name.substr(name.size() - 4) == "_m2s" || name.substr(name.size() - 4) == "_s2m"))
            names.push_back(name);
    }
    return names;
}

// Stopped while it waits for an answer, the tool ends its connection (the
// channel files go) and its application, and reports the signal.
TEST(RenderFrameTool, StopSignalEndsTheConnectionWhileARequestWaits)
{
    // Each signal runs in a fresh environment, so channel files or logs from the first run cannot
    // satisfy the second.
    for (const int signal : {SIGINT, SIGTERM}) {
        ScopedTestEnvironment environment;
        // With RPC logging on, the Slave's debug lines go to this log, which the test polls for
        // progress.
        environment.set("ORVEL_RPC_LOG", "1");
        const std::string thunkLog = environment.path("home/.local/share/ORVEL/Logs/OrvelRPC_1.log");
        const QImage picture(8, 8, QImage::Format_ARGB32);
        ASSERT_TRUE(picture.save(qPath(environment.path("in.png"))));
        auto tool = Orvel::VRPC::ChildProcess::spawn(
            RENDER_FRAME_TOOL,
            {"--app", silentApplication(environment), environment.path("in.png"), environment.path("out.png")});
        ASSERT_TRUE(tool);
        // The Slave has taken the handshake, which it never answers.
        ASSERT_TRUE(waitUntil([&] {
            return readFile(thunkLog).find("[S]: BrokerBase::receiver() : type = 1 ") != std::string::npos;
        }));

        ::kill(tool->processIdentifier(), signal);
        ASSERT_TRUE(waitUntil([&] { return !tool->isRunning(); }));
        const std::optional<int> status = tool->exitStatus();
        ASSERT_TRUE(status && WIFEXITED(*status));
        // The tool exits normally with 128 plus the signal number, for example 130 for SIGINT (2)
        // and 143 for SIGTERM (15), rather than being killed by the signal.
        EXPECT_EQ(WEXITSTATUS(*status), 128 + signal);
        // No channel file remains in the rpc folder, so the connection was ended.
        EXPECT_TRUE(channelFilesIn(environment.path("rpc")).empty());
        // The Slave logs its destructor, so the application ended too.
        EXPECT_NE(readFile(thunkLog).find("[S]: BrokerBase dtor"), std::string::npos);
        EXPECT_FALSE(fileExists(environment.path("out.png")));
    }
}

// A frame wider than a Qt image can be is refused, not written through a
// missing row.
TEST(RenderFrameTool, FrameTooWideForAnImageIsNotWritten)
{
    ScopedTestEnvironment environment;
    FrameImage frame;
    // A width of 1 << 30, 1073741824 pixels, is wider than a Qt image can be. The pixel buffer
    // stays empty because the frame is refused before any row is read.
    frame.width = 1 << 30;
    frame.height = 1;
    EXPECT_FALSE(saveFrameImage(frame, qPath(environment.path("wide.png"))));
    EXPECT_FALSE(fileExists(environment.path("wide.png")));
}

}  // namespace
}  // namespace Pentimor::Test
