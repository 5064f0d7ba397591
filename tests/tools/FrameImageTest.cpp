#include "tools/host-support/FrameImage.h"

#include "ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <QString>

namespace Pentimor::Test {
namespace {

// Every channel keeps its own value and place through a PNG file, also where
// the alpha is neither 0 nor 255.
TEST(FrameImage, PngKeepsEveryChannelOfEveryPixel)
{
    ScopedTestEnvironment environment;
    const QString path = QString::fromStdString(environment.path("frame.png"));
    FrameImage frame;
    frame.width = 3;
    frame.height = 2;
    frame.pixels = {255, 10,  20,  30,  128, 40,  50,  60,  255, 255, 0, 1,
                    200, 130, 140, 150, 255, 0,   0,   0,   64,  33,  66, 99};
    ASSERT_TRUE(saveFrameImage(frame, path));
    const FrameImage read = loadFrameImage(path);
    EXPECT_EQ(read.width, frame.width);
    EXPECT_EQ(read.height, frame.height);
    EXPECT_EQ(read.pixels, frame.pixels);
}

} // namespace
} // namespace Pentimor::Test
