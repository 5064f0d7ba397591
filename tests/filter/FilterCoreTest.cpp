/*
 * Runs the whole painting filter through its entry point on small synthetic frames and checks the
 * bytes it writes. paint() returns the output for one settings object. LogCapture records the
 * filter's warnings so that the order of its stages can be checked. The tests cover frames too
 * small or empty to paint, alpha handling, in-place runs and concurrent calls. They also cover
 * settings outside their usable range, which must paint exactly as the values they are brought to.
 */
#include "TestFrames.h"

#include "filter/FilterCore.h"
#include "filter/FilterSettings.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace PaintingTest;

namespace {

// Collects the messages of the "default" category while it lives.
class LogCapture
{
public:
    // Drops the lines of any earlier capture, installs handle for all Qt messages and keeps the
    // previous handler so it can be put back.
    LogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Putting the previous handler back ends the capture; the lines stay readable until the next
    // capture starts.
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    static std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_lines;
    }

private:
    // Called from whichever thread logs, hence the mutex. Only warnings of the default category,
    // the one plain qWarning() uses, are kept.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (type == QtWarningMsg && std::string(context.category) == "default")
            s_lines.push_back(message.toStdString());
    }

    QtMessageHandler m_previous;
    // Static because a Qt message handler is a plain function pointer with no object to reach, so
    // only one capture can be active at a time.
    static std::mutex s_mutex;
    static std::vector<std::string> s_lines;
};

std::mutex LogCapture::s_mutex;
std::vector<std::string> LogCapture::s_lines;

// Byte 0 of each four-byte pixel, the alpha byte in the order these tests use.
std::vector<std::uint8_t> alphaBytes(const std::vector<std::uint8_t> &pixels)
{
    std::vector<std::uint8_t> alpha;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        alpha.push_back(pixels[i]);
    return alpha;
}

// Thin, short, sparse strokes without a finishing pass: cheap to paint
// whatever the hair.
void leanStrokes(FilterSettings &s)
{
    s.strokeThickness = 2.0f;
    s.strokeLength = 10.0f;
    s.hairDensity = 0.5f;
    s.finishingThreshold = -1.0f;
}

} // namespace

// Width 9 is under ten pixels. With distinct buffers the frame is copied straight; in place the
// call returns true and changes no byte. 36 is the row stride, 9 * 4.
TEST(FilterCoreTest, FramesBelowTenPixelsAreCopiedOrLeftAlone)
{
    const Frame frame = patternFrame(9, 500);
    const FilterSettings settings = baseSettings();
    EXPECT_EQ(paint(frame, settings), frame.pixels);

    std::vector<std::uint8_t> inPlace = frame.pixels;
    const std::int32_t dims[2] = {9, 500};
    EXPECT_TRUE(FilterCore(dims, inPlace.data(), 36, inPlace.data(), 36, 0, &settings));
    EXPECT_EQ(inPlace, frame.pixels);
}

TEST(FilterCoreTest, EmptyOrNegativeSizesTouchNothing)
{
    const FilterSettings settings = baseSettings();
    std::vector<std::uint8_t> src(64, 7), dst(64, 9);
    // A zero or negative width or height returns true and leaves the destination as it was.
    for (const auto &size : {std::pair{0, 10}, {10, 0}, {-4, 10}, {10, -4}, {-3, -3}}) {
        const std::int32_t dims[2] = {size.first, size.second};
        EXPECT_TRUE(FilterCore(dims, src.data(), 0, dst.data(), 0, 0, &settings));
        EXPECT_EQ(dst, std::vector<std::uint8_t>(64, 9));
    }
}

TEST(FilterCoreTest, TenByTenFrameIsPaintedAndLogsEveryStageInOrder)
{
    const Frame frame = patternFrame(10, 10);
    std::vector<std::string> lines;
    {
        LogCapture capture;
        paint(frame, baseSettings());
        lines = LogCapture::lines();
    }
    // The exact lines in order, from the destination rectangle to the exit line; a stage added,
    // dropped or reordered changes the list.
    const std::vector<std::string> expected = {"FilterCore(): dstRect = [(0, 0),(10 x 10)]\n",
                                               "FO.1\n",
                                               "FO.2\n",
                                               "FO.4\n",
                                               "FO.5\n",
                                               "FO.8\n",
                                               "FO.10\n",
                                               "FO.11\n",
                                               "FO.12\n",
                                               "FilterCore(): exit\n"};
    EXPECT_EQ(lines, expected);
}

TEST(FilterCoreTest, AlphaIsCopiedWithoutDeformationAndZeroAlphaIsWhite)
{
    const Frame frame = patternFrame(40, 32);
    const std::vector<std::uint8_t> out = paint(frame, baseSettings());
    // Alpha comes out as it went in, and every pixel with alpha 0 gets 255 in its three colour
    // bytes.
    EXPECT_EQ(alphaBytes(out), alphaBytes(frame.pixels));
    for (std::size_t i = 0; i < out.size(); i += 4) {
        if (out[i] == 0) {
            EXPECT_EQ(out[i + 1], 255);
            EXPECT_EQ(out[i + 2], 255);
            EXPECT_EQ(out[i + 3], 255);
        }
    }

    // In place the alpha bytes are never written, so they stay as they were.
    std::vector<std::uint8_t> inPlace = frame.pixels;
    const std::int32_t dims[2] = {40, 32};
    const FilterSettings settings = baseSettings();
    // Stride 160 is 40 pixels of four bytes; the in-place result must equal the output paint()
    // produced.
    FilterCore(dims, inPlace.data(), 160, inPlace.data(), 160, 0, &settings);
    EXPECT_EQ(alphaBytes(inPlace), alphaBytes(frame.pixels));
    EXPECT_EQ(inPlace, out);
}

TEST(FilterCoreTest, DeformedOpaqueFrameStaysOpaque)
{
    Frame frame = patternFrame(48, 40);
    for (std::size_t i = 0; i < frame.pixels.size(); i += 4)
        frame.pixels[i] = 255;
    FilterSettings settings = baseSettings();
    settings.deformAmount = 60;
    settings.deformDetail = 5;
    settings.deformSeed = 77;
    const std::vector<std::uint8_t> out = paint(frame, settings);
    // Deformation moves colours but not alpha, so a fully opaque frame stays at 255 while its
    // colours differ from the undeformed output.
    EXPECT_EQ(alphaBytes(out), std::vector<std::uint8_t>(48 * 40, 255));
    EXPECT_NE(out, paint(frame, baseSettings()));
}

TEST(FilterCoreTest, UniformOpaqueFrameComesOutUnchanged)
{
    const Frame frame = uniformFrame(30, 20, 255, 120, 60, 200);
    FilterSettings settings = baseSettings();
    // With relief and vividness off, a frame of one colour has nothing to change and must come
    // back byte for byte.
    settings.relief = 0.0f;
    settings.vivid = 0.0f;
    EXPECT_EQ(paint(frame, settings), frame.pixels);
}

TEST(FilterCoreTest, SameBytesInPlaceAndWithDistinctBuffers)
{
    const Frame frame = patternFrame(37, 29);
    FilterSettings settings = baseSettings();
    settings.deformAmount = 30;
    settings.vivid = 40.0f;
    settings.hueJitter = 20;
    const std::vector<std::uint8_t> distinct = paint(frame, settings);
    std::vector<std::uint8_t> inPlace = frame.pixels;
    const std::int32_t dims[2] = {37, 29};
    // A stride of 0 with source and destination sharing memory must still match the run with
    // distinct buffers, with deformation and colour jitter on.
    FilterCore(dims, inPlace.data(), 0, inPlace.data(), 0, 0, &settings);
    EXPECT_EQ(inPlace, distinct);
}

TEST(FilterCoreTest, TwoThreadsAtOnceGiveTheSameBytes)
{
    const Frame frame = patternFrame(64, 48);
    FilterSettings settings = baseSettings();
    // Luminance jitter draws random numbers, so equal bytes from two simultaneous runs show that
    // neither run's draws disturb the other's.
    settings.luminanceJitter = 50;
    const std::vector<std::uint8_t> alone = paint(frame, settings);
    std::vector<std::uint8_t> first, second;
    std::thread a([&] { first = paint(frame, settings); });
    std::thread b([&] { second = paint(frame, settings); });
    a.join();
    b.join();
    EXPECT_EQ(first, alone);
    EXPECT_EQ(second, alone);
}

// Unusable settings are brought to safe values; in-range ones are left alone.
TEST(FilterCoreTest, UnsafeSettingsPaintLikeTheirSafeValues)
{
    const Frame frame = patternFrame(24, 20);
    static constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    static constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char *name;
        void (*unsafe)(FilterSettings &);
        void (*safe)(FilterSettings &);
    };
    // Each case pairs an unusable value with the value it must paint like. 2147483520 is 2^31 -
    // 128, the largest float below 2^31, since floats there are 128 apart.
    const Case cases[] = {
        {"hair thickness 0", [](FilterSettings &s) { s.hairThickness = 0.0f; },
         [](FilterSettings &s) { s.hairThickness = 0.5f; }},
        {"negative spread", [](FilterSettings &s) { s.spread = -3.0f; },
         [](FilterSettings &s) { s.spread = 0.25f; }},
        {"negative median radius", [](FilterSettings &s) { s.medianRadius = -5.0f; },
         [](FilterSettings &s) { s.medianRadius = 0.0f; }},
        {"huge median radius", [](FilterSettings &s) { s.medianRadius = 1e30f; },
         [](FilterSettings &s) { s.medianRadius = 255.0f; }},
        {"seed at 2^31", [](FilterSettings &s) { s.seed = 2147483648.0f; },
         [](FilterSettings &s) { s.seed = 2147483520.0f; }},
        {"deformation detail 1",
         [](FilterSettings &s) {
             s.deformAmount = 20;
             s.deformDetail = 1;
         },
         [](FilterSettings &s) {
             s.deformAmount = 20;
             s.deformDetail = 2;
         }},
        {"NaN tolerance", [](FilterSettings &s) { s.tolerance = nan; },
         [](FilterSettings &s) { s.tolerance = 2.5f; }},
        {"NaN hair thickness", [](FilterSettings &s) { s.hairThickness = nan; },
         [](FilterSettings &s) { s.hairThickness = 0.5f; }},
        {"NaN length factor", [](FilterSettings &s) { s.lengthFactor = nan; },
         [](FilterSettings &s) { s.lengthFactor = 1.0f; }},
        // Settings no slider reaches that used to hang, exhaust memory or
        // convert out of int's range; on thin, short strokes so that their
        // safe values paint quickly.
        {"infinite stroke length",
         [](FilterSettings &s) {
             // Infinite stroke length of either sign paints like length 1, while a finite negative
             // length paints like 0.
             leanStrokes(s);
             s.strokeLength = inf;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.strokeLength = 1.0f;
         }},
        {"minus infinite stroke length",
         [](FilterSettings &s) {
             leanStrokes(s);
             s.strokeLength = -inf;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.strokeLength = 1.0f;
         }},
        {"negative stroke length",
         [](FilterSettings &s) {
             leanStrokes(s);
             s.strokeLength = -1e9f;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.strokeLength = 0.0f;
         }},
        {"huge stroke length",
         [](FilterSettings &s) {
             // Huge finite values are capped: stroke length at 5000, length factor at 100,
             // thickness at 1000 and hair density at 100.
             leanStrokes(s);
             s.strokeLength = 1e9f;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.strokeLength = 5000.0f;
         }},
        {"huge length factor",
         [](FilterSettings &s) {
             leanStrokes(s);
             s.lengthFactor = 1e9f;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.lengthFactor = 100.0f;
         }},
        {"huge stroke thickness",
         [](FilterSettings &s) {
             leanStrokes(s);
             s.strokeThickness = 1e9f;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.strokeThickness = 1000.0f;
         }},
        {"dense hair",
         [](FilterSettings &s) {
             leanStrokes(s);
             s.hairDensity = 10000.0f;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.hairDensity = 100.0f;
         }},
        {"negative hair density",
         [](FilterSettings &s) {
             leanStrokes(s);
             s.hairDensity = -1e9f;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.hairDensity = 0.0f;
         }},
        {"thin hair",
         [](FilterSettings &s) {
             leanStrokes(s);
             s.hairThickness = 0.001f;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.hairThickness = 0.05f;
         }},
        {"infinite vividness",
         [](FilterSettings &s) {
             leanStrokes(s);
             s.vivid = inf;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.vivid = 0.0f;
         }},
        {"finest deformation detail",
         [](FilterSettings &s) {
             // Deformation detail is capped at 1024, and a detail of 1 paints like 2.
             leanStrokes(s);
             s.deformAmount = 20;
             s.deformDetail = 2147483647;
         },
         [](FilterSettings &s) {
             leanStrokes(s);
             s.deformAmount = 20;
             s.deformDetail = 1024;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FilterSettings unsafe = baseSettings();
        FilterSettings safe = baseSettings();
        c.unsafe(unsafe);
        c.safe(safe);
        // Both runs paint the same frame, so any byte that differs means the unusable value was
        // not brought to its safe counterpart.
        EXPECT_EQ(paint(frame, unsafe), paint(frame, safe));
    }
}

TEST(FilterCoreTest, DeformationDetailBelowTwoIsKeptWhileDeformationIsOff)
{
    const Frame frame = patternFrame(20, 20);
    FilterSettings settings = baseSettings();
    settings.deformDetail = -7;
    // A detail of -7, the only change from the base settings, must paint exactly as the base
    // settings do.
    EXPECT_EQ(paint(frame, settings), paint(frame, baseSettings()));
}
