// End to end: a test master drives the bundled render application through a
// whole connection, as a host plug-in does.

#include "AppProcess.h"

#include "filter/FilterCore.h"
#include "filter/FilterSettings.h"
#include "service/FilterSettingsMapping.h"
#include "service/ParamId.h"
#include "service/ValuesTree.h"
#include "tools/render-frame/RenderSession.h"
#include "VRPC/Bundle.h"
#include "VRPC/PropertyTreeText.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <iostream>
#include <random>

using namespace Pentimor::HostSupport;
using namespace Pentimor::RenderFrame;

namespace Pentimor::Test {
namespace {

FrameImage noiseFrame(int width, int height)
{
    FrameImage frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(std::size_t(width) * height * 4);
    std::mt19937 generator(9);
    for (std::uint8_t& byte : frame.pixels)
        byte = static_cast<std::uint8_t>(generator());
    return frame;
}

// The sample photograph scaled down.
FrameImage samplePhoto()
{
    return resampleFrame(loadFrameImage(QString::fromStdString(samplePhotoPath())), 96, 64);
}

// What FilterCore paints in this process for the values a master sends.
FrameImage paintInProcess(const FrameImage& frame, const Pentimor::Plugins::MasterValues& values)
{
    ParamSettings settings = kDefaultParamSettings;
    readParamSettings(settings, Orvel::VRPC::deserialize(values.text()));
    const FilterSettings filterSettings = mapFilterSettings(settings);
    FrameImage painted = frame;
    const std::int32_t dims[2] = {frame.width, frame.height};
    FilterCore(dims, frame.pixels.data(), frame.width * 4, painted.pixels.data(), frame.width * 4, 0,
               &filterSettings);
    return painted;
}

TEST(VMainBundle, CarriesItsExecutableAndInformation)
{
    const auto bundle = Orvel::VRPC::Bundle::open(VMAIN_APP_BUNDLE);
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(bundle->info());
    EXPECT_EQ(bundle->info()->at("CFBundleExecutable"), std::optional<std::string>("PentimorVideoMain"));
    EXPECT_EQ(bundle->info()->at("CFBundleVersion"), std::optional<std::string>("1.2.88.30723"));
    EXPECT_TRUE(fileExists(bundle->contentsPath() + "/Linux-x86-64/PentimorVideoMain"));
    EXPECT_TRUE(fileExists(bundle->resourcesPath()));
}

TEST(VMainEndToEnd, ServesAWholeConnectionAndEndsInOrder)
{
    ScopedTestEnvironment environment;
    const RenderMasterOptions options = testMasterOptions(environment);
    RenderSession session(options);

    // Handshake: the application reports its own process id.
    EXPECT_EQ(session.reportedPid(), session.master().applicationPid());
    const std::string startLog = readFile(options.thunkLog);
    EXPECT_NE(startLog.find("[S]: System info:\n\tLinux "), std::string::npos);
    EXPECT_NE(startLog.find(" (x86_64)  Processors:"), std::string::npos);
    EXPECT_NE(startLog.find("[S]: [VMain] Start\n"), std::string::npos);

    // Description: the preset selector on "Default" and the sliders' defaults.
    EXPECT_EQ(session.values().value(ParamPreset), 2.0);
    EXPECT_EQ(session.values().value(2), 3.0);
    EXPECT_EQ(session.values().value(25), 1.0);
    EXPECT_EQ(session.presetIndex("Default"), 2);

    // Frames under 10 pixels come back unchanged.
    const FrameImage tiny = noiseFrame(9, 9);
    EXPECT_EQ(session.render(tiny).pixels, tiny.pixels);

    // A photograph is painted exactly as FilterCore paints it in this process.
    const FrameImage photo = samplePhoto();
    const FrameImage painted = session.render(photo);
    EXPECT_NE(painted.pixels, photo.pixels);
    EXPECT_EQ(painted.pixels, paintInProcess(photo, session.values()).pixels);

    // A preset chosen by name forces its values and changes the picture.
    session.selectPreset("Abstract");
    EXPECT_EQ(session.values().value(ParamPreset), double(*session.presetIndex("Abstract")));
    EXPECT_EQ(session.values().value(23), 10.0);
    const FrameImage abstract = session.render(photo);
    EXPECT_NE(abstract.pixels, painted.pixels);
    EXPECT_EQ(abstract.pixels, paintInProcess(photo, session.values()).pixels);

    EXPECT_EQ(session.master().quit(kProcessDeadline), 0);
    EXPECT_TRUE(applicationEndedWithFinishLine(readFile(options.thunkLog)));
    EXPECT_FALSE(fileExists(options.sharedName + "_m2s"));
    EXPECT_FALSE(fileExists(options.sharedName + "_s2m"));
    EXPECT_EQ(session.master().unexpectedMessages(), 0);
}

TEST(VMainEndToEnd, RefusesAFrameAboveThePayloadLimit)
{
    ScopedTestEnvironment environment;
    RenderSession session(testMasterOptions(environment));
    FrameImage huge;
    huge.width = 8000;
    huge.height = 5000;
    try {
        session.render(huge);
        FAIL() << "the frame was sent";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("8000 x 5000"), std::string::npos) << error.what();
    }
    EXPECT_EQ(session.master().quit(kProcessDeadline), 0);
}

}  // namespace
}  // namespace Pentimor::Test
