// Frames through ofx-host's host, the plug-in and the real render application,
// compared byte for byte with render-frame's master on the same pixels.
#include "PluginSessionFixture.h"

#include "tests/service/AppProcess.h"
#include "tools/ofx-host/FrameRun.h"

#include "hostapi/ofx/OfxNames.h"
#include "tools/render-frame/RenderSession.h"

#include <QString>

#include <cstdlib>
#include <future>

using namespace Pentimor::RenderFrame;
using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

using Pentimor::OfxTestHost::ImageBuffer;
using Pentimor::OfxTestHost::ImageLayout;
using Pentimor::OfxTestHost::RenderJob;

// SetUp loads the sample photo and resamples it to 48 × 32; that is the frame most tests render.
class RenderTest : public PluginSessionTest {
protected:
    void SetUp() override
    {
        const FrameImage photo = loadFrameImage(QString::fromStdString(samplePhotoPath()));
        frame_ = resampleFrame(photo, 48, 32);
    }

    // The frame as render-frame's master paints it, with a preset when named.
    FrameImage reference(const std::string& preset = {}) { return reference(frame_, preset); }
    // Each call starts its own render-frame session of the built application, with its logs under
    // "reference/", and picks the preset first when one is named.
    FrameImage reference(const FrameImage& frame, const std::string& preset = {})
    {
        RenderSession master(RenderMasterOptions {builtAppBundle(),
                                                  {},
                                                  environment_.path("reference/OrvelRPC.log"),
                                                  environment_.path("reference/Orvel.log")});
        if (!preset.empty())
            master.selectPreset(preset);
        return master.render(frame);
    }

    RenderJob job(const ImageLayout& layout, OfxTime time = 0.0) const { return job(frame_, layout, time); }
    // The output matches the frame's size and is filled with kOutputMarker, so pixels the render
    // skips stay recognisable; the window covers the whole source.
    static RenderJob job(const FrameImage& frame, const ImageLayout& layout, OfxTime time = 0.0)
    {
        RenderJob job;
        job.time = time;
        job.source = std::make_shared<ImageBuffer>(ImageBuffer::fromFrame(frame, layout));
        job.output = std::make_shared<ImageBuffer>(frame.width, frame.height, layout);
        job.output->fill(Pentimor::OfxTestHost::kOutputMarker);
        job.window = job.source->bounds();
        return job;
    }

    FrameImage frame_;
};

TEST_F(RenderTest, EveryDepthAndLayoutPaintsWhatRenderFramePaints)
{
    const FrameImage expected = reference();
    const auto session = startedSession();
    struct Case {
        int depth;
        int components;
        int padding;
        bool negative;
    };
    // Each depth appears with both component counts, mixed with row padding and negative row
    // order, all at origin (100, 50).
    const Case cases[] = {{1, 4, 0, false}, {1, 3, 5, true}, {2, 4, 3, true},
                          {2, 3, 0, false}, {4, 4, 0, true}, {4, 3, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << ", components " << c.components);
        const RenderJob frame = job(ImageLayout {c.depth, c.components, 100, 50, c.padding, c.negative});
        ASSERT_EQ(session->render(frame), kOfxStatOK);
        EXPECT_TRUE(frame.output->toFrame().pixels == expected.pixels);
        EXPECT_EQ(session->liveImages(), 0);
    }
}

TEST_F(RenderTest, APresetChosenByNameChangesThePictureInOneEditGroup)
{
    const FrameImage plain = reference();
    const FrameImage expected = reference("Abstract");
    ASSERT_NE(plain.pixels, expected.pixels);
    const auto session = startedSession();
    OfxStatus status = kOfxStatFailed;
    // choosePreset reports whether the preset was chosen and sets status; the record must show one
    // edit group named "callback", none left open, and some values set.
    ASSERT_TRUE(session->choosePreset("Abstract", status));
    EXPECT_EQ(status, kOfxStatOK);
    const Pentimor::OfxTestHost::ParamSetRecord record = session->instance()->params().record();
    EXPECT_EQ(record.editGroups, std::vector<std::string> {"callback"});
    EXPECT_EQ(record.openEditGroups, 0);
    EXPECT_FALSE(record.setValues.empty());

    const RenderJob frame = job(ImageLayout {});
    ASSERT_EQ(session->render(frame), kOfxStatOK);
    EXPECT_TRUE(frame.output->toFrame().pixels == expected.pixels);
}

// A host's preview at half scale hands over images of half the size; the
// request carries the sampling fractions 1/2. The render application paints
// by the pixels it gets, so the half frame paints as render-frame paints it
// (whose requests say 1/1).
TEST_F(RenderTest, ARenderAtHalfScaleSendsItsFractionsAndPaintsTheHalfFrame)
{
    // 24 × 16, half the 48 × 32 frame.
    const FrameImage half = resampleFrame(frame_, frame_.width / 2, frame_.height / 2);
    const FrameImage expected = reference(half);
    const auto session = startedSession();
    // 16-bit RGBA at origin (10, 20) with negative row order.
    RenderJob frame = job(half, ImageLayout {2, 4, 10, 20, 0, true});
    frame.renderScale = {0.5, 0.5};
    ASSERT_EQ(session->render(frame), kOfxStatOK);
    EXPECT_TRUE(frame.output->toFrame().pixels == expected.pixels);

    const RenderJob full = job(ImageLayout {});
    ASSERT_EQ(session->render(full), kOfxStatOK);
    const std::string log = pluginLogText();
    // Each request size appears exactly once, the half frame with fractions 1/2 and the full frame
    // with 1/1.
    EXPECT_EQ(countLines(log, "size 24x16 sample (1/2,1/2)"), 1) << log;
    EXPECT_EQ(countLines(log, "size 48x32 sample (1/1,1/1)"), 1);
}

TEST_F(RenderTest, FourRendersAtOnceGiveTheSerialBytes)
{
    const auto session = startedSession();
    std::vector<FrameImage> serial;
    for (int time = 0; time < 4; ++time) {
        const RenderJob frame = job(ImageLayout {2, 4}, time);
        ASSERT_EQ(session->render(frame), kOfxStatOK);
        serial.push_back(frame.output->toFrame());
    }
    std::vector<RenderJob> frames;
    std::vector<std::future<OfxStatus>> statuses;
    // All jobs are built before any thread starts, so the references the lambdas hold into frames
    // are not moved by a later push_back.
    for (int time = 0; time < 4; ++time)
        frames.push_back(job(ImageLayout {2, 4}, time));
    for (const RenderJob& frame : frames)
        statuses.push_back(std::async(std::launch::async, [&session, &frame] { return session->render(frame); }));
    for (int time = 0; time < 4; ++time) {
        EXPECT_EQ(statuses[time].get(), kOfxStatOK);
        EXPECT_TRUE(frames[time].output->toFrame().pixels == serial[time].pixels) << "time " << time;
    }
    EXPECT_EQ(session->liveImages(), 0);
}

TEST_F(RenderTest, ASmallWindowSendsOnlyItsPixelsAndWritesNothingElse)
{
    const auto session = startedSession();
    RenderJob frame = job(ImageLayout {4, 4, 100, 50, 0, true});
    // Ten pixels of one row, inside the image at (100, 50).
    frame.window = {110, 60, 120, 61};
    ASSERT_EQ(session->render(frame), kOfxStatOK);

    const std::string log = pluginLogText();
    // "data.size = 40 + <text> + 10 * 1 * 4 = <40 + text + 40>"
    const std::string::size_type at = log.find("data.size = 40 + ");
    ASSERT_NE(at, std::string::npos);
    // Reads the middle term after "data.size = 40 + " (17 characters), then expects the whole line
    // to add up with 10 × 1 × 4 = 40 bytes of pixels.
    const long long text = std::atoll(log.c_str() + at + 17);
    EXPECT_NE(
        log.find("data.size = 40 + " + std::to_string(text) + " + 10 * 1 * 4 = " + std::to_string(40 + text + 40)),
        std::string::npos);
    const FrameImage output = frame.output->toFrame();
    int written = 0;
    for (int y = 0; y < output.height; ++y) {
        for (int x = 0; x < output.width; ++x) {
            const std::uint8_t* pixel = &output.pixels[(std::size_t(y) * output.width + x) * 4];
            // Output row 0 is the image's top row, y = 50 + height - 1.
            const int imageY = 50 + (output.height - 1 - y);  // rows of the picture run top-down
            const bool inWindow = x + 100 >= 110 && x + 100 < 120 && imageY == 60;
            const bool marker = std::equal(pixel, pixel + 4, Pentimor::OfxTestHost::kOutputMarker);
            // Exactly the window's pixels lose the marker; every other pixel keeps it.
            EXPECT_NE(marker, inWindow) << x << ", " << y;
            written += inWindow ? 1 : 0;
        }
    }
    EXPECT_EQ(written, 10);
}

TEST_F(RenderTest, ValuesAreReadAtTheRenderTimeEvenBelowZero)
{
    const auto session = startedSession();
    Pentimor::OfxTestHost::HostParam* thickness = session->instance()->params().find("P_12");
    ASSERT_TRUE(thickness);
    // The parameter's maximum becomes the changed value, and it must differ from the current value
    // so the change shows in the picture.
    const double changed = thickness->properties().doubles(kOfxParamPropMax).at(0);
    ASSERT_NE(thickness->value().at(0), changed);

    const RenderJob plain = job(ImageLayout {});
    ASSERT_EQ(session->render(plain), kOfxStatOK);
    thickness->setValueAt(-5.0, {changed});
    const RenderJob atTime = job(ImageLayout {}, -5.0);
    ASSERT_EQ(session->render(atTime), kOfxStatOK);
    ASSERT_TRUE(thickness->setValue({changed}));
    const RenderJob current = job(ImageLayout {}, 3.0);
    ASSERT_EQ(session->render(current), kOfxStatOK);

    // The render at time -5 must match the one made after setting the value outright and differ
    // from the first, so the value set for time -5 was the one used.
    EXPECT_TRUE(atTime.output->toFrame().pixels == current.output->toFrame().pixels);
    EXPECT_FALSE(atTime.output->toFrame().pixels == plain.output->toFrame().pixels);
}

}  // namespace
}  // namespace Pentimor::Test
