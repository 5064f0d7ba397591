// ofx-host's own parts in process: property sets as a plug-in sees them, the
// numbered patterns, the options and the images' maps.
#include "tools/ofx-host/FramePatterns.h"
#include "tools/ofx-host/HostOptions.h"
#include "tools/ofx-host/HostPropertySet.h"
#include "tools/ofx-host/ImageBuffer.h"
#include "tools/ofx-host/PropertySuite.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using namespace OfxTestHost;

TEST(HostProperties, AnswerUnknownNamesWrongTypesAndBadIndicesWithTheStandardStatuses)
{
    HostPropertySet set;
    set.declareInt("Fixed", {1, 2});
    set.declareString("Grows", {}, false);
    const OfxPropertySuiteV1& suite = *propertySuite();
    const OfxPropertySetHandle h = set.handle();
    int value = 0;
    double number = 0;
    char* text = nullptr;
    int count = 0;
    EXPECT_EQ(suite.propGetInt(h, "Fixed", 1, &value), kOfxStatOK);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(suite.propGetInt(h, "Missing", 0, &value), kOfxStatErrUnknown);
    EXPECT_EQ(suite.propGetDouble(h, "Fixed", 0, &number), kOfxStatErrValue);
    EXPECT_EQ(suite.propSetString(h, "Fixed", 0, "x"), kOfxStatErrValue);
    EXPECT_EQ(suite.propGetInt(h, "Fixed", 2, &value), kOfxStatErrBadIndex);
    EXPECT_EQ(suite.propSetInt(h, "Fixed", 2, 5), kOfxStatErrBadIndex);
    EXPECT_EQ(suite.propSetInt(h, "Fixed", -1, 5), kOfxStatErrBadIndex);
    EXPECT_EQ(suite.propGetInt(nullptr, "Fixed", 0, &value), kOfxStatErrBadHandle);
    // A variable dimension grows one index at a time.
    EXPECT_EQ(suite.propSetString(h, "Grows", 1, "b"), kOfxStatErrBadIndex);
    EXPECT_EQ(suite.propSetString(h, "Grows", 0, "a"), kOfxStatOK);
    EXPECT_EQ(suite.propSetString(h, "Grows", 1, "b"), kOfxStatOK);
    EXPECT_EQ(suite.propGetDimension(h, "Grows", &count), kOfxStatOK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(suite.propGetString(h, "Grows", 1, &text), kOfxStatOK);
    EXPECT_STREQ(text, "b");
    const int many[] = {7, 8};
    EXPECT_EQ(suite.propSetIntN(h, "Fixed", 2, many), kOfxStatOK);
    EXPECT_EQ(suite.propReset(h, "Fixed"), kOfxStatOK);
    EXPECT_EQ(set.ints("Fixed"), (std::vector<int>{1, 2}));
    EXPECT_EQ(set.recordedSets().size(), 4u);
}

TEST(FramePatterns, NumbersFillOnePlaceholder)
{
    EXPECT_EQ(numberedName("in/frame_%04d.png", 7), "in/frame_0007.png");
    EXPECT_EQ(numberedName("f%d.png", 12), "f12.png");
    EXPECT_EQ(numberedName("f%02d.png", 123), "f123.png");
    for (const char* bad : {"f%s.png", "f%d%d.png", "f%5d.png", "f%x.png", "f%%.png", "f%0d.png", "f%0100d.png"})
        EXPECT_THROW(numberedName(bad, 1), std::invalid_argument) << bad;
}

TEST(FramePatterns, APatternBecomesTheExistingFramesFromZeroOrOne)
{
    const std::set<std::string> files = {"a/f_0001.png", "a/f_0002.png", "a/f_0004.png", "b/0.png", "one.png"};
    const auto exists = [&](const std::string& name) { return files.count(name) != 0; };
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(expandPictures({{"a/f_%04d.png", "o/f_%04d.png"}, {"one.png", "x.png"}}, exists),
              (Pairs{{"a/f_0001.png", "o/f_0001.png"}, {"a/f_0002.png", "o/f_0002.png"}, {"one.png", "x.png"}}));
    EXPECT_EQ(expandPictures({{"b/%d.png", "o/%d.png"}}, exists), (Pairs{{"b/0.png", "o/0.png"}}));
    EXPECT_THROW(expandPictures({{"c/%d.png", "o/%d.png"}}, exists), std::invalid_argument);
    EXPECT_THROW(expandPictures({{"a/f_%04d.png", "out.png"}}, exists), std::invalid_argument);
}

TEST(HostOptionsParsing, ReadsEveryOptionAndNamesWhatItCannotRead)
{
    const HostOptions options = parseHostOptions({"--depth", "short", "--components", "rgb", "--origin", "100,-50",
                                                  "--row-padding", "3", "--negative-row-bytes", "--window",
                                                  "101,-49,110,-40", "--time", "-2.5", "--preset", "Abstract",
                                                  "--set", "12=40", "--refuse-suite", "OfxMessageSuite",
                                                  "--renders-at-once", "4", "B.ofx.bundle", "in.png", "out.png"});
    EXPECT_EQ(options.layout.bytesPerChannel, 2);
    EXPECT_EQ(options.layout.components, 3);
    EXPECT_EQ(options.layout.originX, 100);
    EXPECT_EQ(options.layout.originY, -50);
    EXPECT_EQ(options.layout.rowPadding, 3);
    EXPECT_TRUE(options.layout.negativeRowBytes);
    ASSERT_TRUE(options.window);
    EXPECT_EQ(options.window->x2, 110);
    EXPECT_EQ(options.firstTime, -2.5);
    EXPECT_EQ(options.settings, (std::vector<std::pair<int, double>>{{12, 40.0}}));
    EXPECT_EQ(options.refusedSuites.count("OfxMessageSuite"), 1u);
    EXPECT_EQ(options.rendersAtOnce, 4);
    EXPECT_EQ(options.bundle, "B.ofx.bundle");

    const std::vector<std::vector<std::string>> bad = {
        {"--depth", "half", "B", "i", "o"},       {"--components", "bgr", "B", "i", "o"},
        {"--origin", "1", "B", "i", "o"},         {"--window", "1,2,3,x", "B", "i", "o"},
        {"--set", "12", "B", "i", "o"},           {"--renders-at-once", "0", "B", "i", "o"},
        {"--row-padding", "-1", "B", "i", "o"},   {"--time", "soon", "B", "i", "o"},
        {"--frobnicate", "1", "B", "i", "o"},     {"--depth"},
        {},                                       {"B", "i"},
        {"--origin", "99999999999,0", "B", "i", "o"},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(parseHostOptions(arguments), std::invalid_argument) << ::testing::PrintToString(arguments);
}

TEST(HostImages, PicturesSurviveEveryDepthAndLayout)
{
    FrameImage frame;
    frame.width = 7;
    frame.height = 3;
    for (int index = 0; index < frame.width * frame.height * 4; ++index)
        frame.pixels.push_back(std::uint8_t(index * 37 + 11));
    for (int depth : {1, 2, 4}) {
        for (bool negative : {false, true}) {
            const ImageBuffer image = ImageBuffer::fromFrame(frame, ImageLayout{depth, 4, -3, 9, 5, negative});
            EXPECT_EQ(image.bounds().x1, -3);
            EXPECT_EQ(image.bounds().y2, 12);
            EXPECT_EQ(image.toFrame().pixels, frame.pixels) << depth << " " << negative;
        }
    }
    // RGB images drop the alpha and give it back as 255.
    const FrameImage rgb = ImageBuffer::fromFrame(frame, ImageLayout{2, 3}).toFrame();
    for (std::size_t index = 0; index < rgb.pixels.size(); ++index)
        EXPECT_EQ(rgb.pixels[index], index % 4 == 0 ? 255 : frame.pixels[index]);
}

}  // namespace
