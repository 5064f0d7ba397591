// paint-image as a person runs it: the filter alone on a picture file.
#include "tests/service/AppProcess.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "tests/tools/ToolCommandTable.h"

#include "tools/host-support/FrameImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace Pentimor::Test {
namespace {

// Reads the file only to learn its size; a file Qt cannot read gives an empty size, which matches
// none of the sizes the tests expect.
QSize sizeOf(const std::string& path)
{
    return QImage(QString::fromStdString(path)).size();
}

TEST(PaintImageTool, CommandLinesGiveTheirStatusFirstLineAndNoStrayFile)
{
    ScopedTestEnvironment environment;
    const std::string in = environment.path("in.png");
    // A 40 x 20 picture, so every fitted size below keeps a 2:1 ratio.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(qRgb(90, 140, 30));
    ASSERT_TRUE(picture.save(QString::fromStdString(in)));
    const std::string out = environment.path("out/out.png");
    const std::string none = environment.path("none.png");
    // Each case gives the arguments, the exit status and the expected first line of output: status
    // 2 marks command-line errors, status 1 pictures that cannot be read or made. Fitting 40 x 20
    // inside 65536 x 65536 keeps the 2:1 ratio and gives 65536 x 32768, the size the refusal
    // names.
    const std::vector<CommandCase> cases = {
        {{"--help"}, 0, "usage: paint-image [options] <input> <output> [width height]"},
        {{in, environment.path("out/a/fit.png"), "20", "20", "--preset=VIVID ART"},
         0,
         environment.path("out/a/fit.png"),
         {"a"}},
        {{"--stretch", in, environment.path("out/stretched.jpeg"), "20", "20"},
         0,
         environment.path("out/stretched.jpeg"),
         {"stretched.jpeg"}},
        {{in}, 2, "paint-image: needs <input> <output>"},
        {{in, out, "0", "10"}, 2, "paint-image: width: '0' is not a whole number from 1 to 65536"},
        {{in, out, "65536", "65536"}, 1, "paint-image: " + in + ": a picture of 65536 x 32768 pixels"},
        {{in, environment.path("out/out.webp")},
         2,
         "paint-image: cannot write " + environment.path("out/out.webp") + ": unknown extension '.webp'"},
        {{"--preset", "Portrait", in, out},
         2,
         "paint-image: unknown preset 'Portrait'; the closest are 'Portrait "},
        {{none, out}, 1, "paint-image: cannot read " + none + ": No such file or directory"},
        {{"--list-presets"}, 0, "Default"},
        {{"--list-presets", in, out}, 2, "paint-image: --list-presets takes no pictures"},
        {{in, environment.path("out/cat 50%.png")}, 0, environment.path("out/cat 50%.png"), {"cat 50%.png"}},
    };
    runCommandTable(PAINT_IMAGE_TOOL, environment, {{in}, [](const std::string& output) { return output; }},
                    cases);
}

// A size keeps the picture's aspect ratio unless --stretch asks otherwise.
TEST(PaintImageTool, ResizeFitsInsideTheSizeUnlessStretched)
{
    ScopedTestEnvironment environment;
    const std::string in = environment.path("in.png");
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    ASSERT_TRUE(picture.save(QString::fromStdString(in)));
    // Fitting scales by the smaller of the two ratios. Inside 20 x 20 that is min(20/40, 20/20) =
    // 0.5, and inside 100 x 10 it is min(2.5, 0.5) = 0.5, so both give 20 x 10. With no size
    // given, the picture stays 40 x 20.
    const struct {
        std::vector<std::string> arguments;
        QSize size;
    } cases[] = {
        {{in, environment.path("a.png"), "20", "20"}, QSize(20, 10)},
        {{in, environment.path("b.png"), "100", "10"}, QSize(20, 10)},
        {{"--stretch", in, environment.path("c.png"), "20", "20"}, QSize(20, 20)},
        {{in, environment.path("d.png")}, QSize(40, 20)},
    };
    for (const auto& c : cases) {
        // The tool's output goes to stdout.txt; only the exit status and the written picture are
        // checked.
        EXPECT_EQ(runToEnd(PAINT_IMAGE_TOOL, c.arguments, environment.path("stdout.txt")), 0);
        // The output path follows the input, so it sits one place later when --stretch leads. The
        // five-argument case reads index 2, and the two- and four-argument cases read index 1.
        EXPECT_EQ(sizeOf(c.arguments[c.arguments.size() == 5 ? 2 : 1]), c.size);
    }
}

}  // namespace
}  // namespace Pentimor::Test
