// The render-frame tool as a person runs it: picture files in, painted PNGs out.

#include "tests/service/AppProcess.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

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
    if (original.isNull())
        GTEST_SKIP() << "no sample photograph at " << samplePhotoPath();
    const QImage photo = original.scaled(60, 40);
    ASSERT_TRUE(photo.save(qPath(environment.path("in.jpg")), "JPEG"));
    ASSERT_TRUE(photo.save(qPath(environment.path("in.tiff")), "TIFF"));

    EXPECT_EQ(runToEnd(RENDER_FRAME_TOOL,
                       {"--preset", "Abstract", environment.path("in.jpg"), environment.path("jpg.png"),
                        environment.path("in.tiff"), environment.path("tiff.png")},
                       environment.path("out.txt")),
              0);
    for (const char* name : {"jpg.png", "tiff.png"}) {
        const QImage painted(qPath(environment.path(name)));
        EXPECT_EQ(painted.size(), photo.size()) << name;
    }
}

TEST(RenderFrameTool, RefusesAnUnknownPreset)
{
    ScopedTestEnvironment environment;
    EXPECT_EQ(runToEnd(RENDER_FRAME_TOOL,
                       {"--preset", "No Such Preset", samplePhotoPath(),
                        environment.path("out.png")},
                       environment.path("out.txt")),
              1);
    EXPECT_FALSE(fileExists(environment.path("out.png")));
}

TEST(RenderFrameTool, RefusesAnUnreadableInputBeforeStartingTheApplication)
{
    ScopedTestEnvironment environment;
    writeFile(environment.path("not-a-picture.png"), "text");
    for (const char* input : {"missing.png", "not-a-picture.png"}) {
        SCOPED_TRACE(input);
        EXPECT_EQ(runToEnd(RENDER_FRAME_TOOL, {environment.path(input), environment.path("out.png")},
                           environment.path("out.txt")),
                  1);
        EXPECT_FALSE(fileExists(environment.path("out.png")));
    }
    // No connection was set up, so no plug-in log was started.
    EXPECT_FALSE(fileExists(environment.path("home/.local/share/ORVEL/Logs/OrvelRPC_1.log")));
}

// A frame wider than a Qt image can be is refused, not written through a
// missing row.
TEST(RenderFrameTool, FrameTooWideForAnImageIsNotWritten)
{
    ScopedTestEnvironment environment;
    FrameImage frame;
    frame.width = 1 << 30;
    frame.height = 1;
    EXPECT_FALSE(saveFrameImage(frame, qPath(environment.path("wide.png"))));
    EXPECT_FALSE(fileExists(environment.path("wide.png")));
}

}  // namespace
}  // namespace Pentimor::Test
