/*
 * Shared fixtures for the filter tests. It provides synthetic frames with pixels in alpha, red,
 * green, blue order, one fixed settings set, a runner that passes a frame through FilterCore into
 * a same-sized buffer, and a byte hash for comparing outputs. A global test environment silences
 * Qt messages before any test runs.
 */
#include "TestFrames.h"

#include "filter/FilterCore.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace PaintingTest {

namespace {

// Keeps the filter's stage lines out of the test output; tests that read them
// install their own handler.
class QuietFilterLog : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The installed handler drops every Qt message.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    }
};

// Registered during static initialisation, and Google Test owns the environment.
const ::testing::Environment *const kQuietFilterLog =
    ::testing::AddGlobalTestEnvironment(new QuietFilterLog);

} // namespace

Frame uniformFrame(int width, int height, std::uint8_t alpha, std::uint8_t r, std::uint8_t g,
                   std::uint8_t b)
{
    Frame frame{width, height, {}};
    for (int p = 0; p < width * height; ++p)
        frame.pixels.insert(frame.pixels.end(), {alpha, r, g, b});
    return frame;
}

Frame patternFrame(int width, int height)
{
    Frame frame{width, height, {}};
    frame.pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 3;
            const int dy = y - height / 2;
            // A disc centred at (width / 3, height / 2) whose squared radius is height² / 9 in
            // integer division. For 97 rows that is 1045, a radius of about 32.3.
            const bool inDisc = dx * dx + dy * dy < (height * height) / 9;
            const bool band = y > height * 3 / 4;
            // In the bottom quarter, alpha ramps from 0 toward 255 across the width.
            const std::uint8_t alpha = band ? static_cast<std::uint8_t>((x * 255) / width) : 255;
            const std::uint8_t r = inDisc ? 220 : static_cast<std::uint8_t>((x * 200) / width + 20);
            const std::uint8_t g = inDisc ? 40 : static_cast<std::uint8_t>((y * 180) / height + 30);
            const std::uint8_t b =
                x > width * 2 / 3 ? 200 : static_cast<std::uint8_t>(((x ^ y) & 15) * 4);
            frame.pixels.insert(frame.pixels.end(), {alpha, r, g, b});
        }
    }
    return frame;
}

FilterSettings baseSettings()
{
    // Value-initialised, so every field not set below starts at zero.
    FilterSettings s{};
    s.medianRadius = 3.0f;
    s.gradientThreshold = 26.0f;
    s.lengthFactor = 3.0f;
    s.tolerance = 10.0f;
    s.finishingThreshold = 1.0f;
    s.relief = 0.04f;
    s.vivid = 0.0f;
    s.seed = 0.0f;
    s.strokeThickness = 40.0f;
    s.strokeLength = 197.57576f;
    s.minStrokeLength = 12.0f;
    s.hairThickness = 1.5f;
    s.hairDensity = 2.0f;
    s.spread = 4.0f;
    s.deformDetail = 12;
    s.deformSeed = 1;
    return s;
}

std::vector<std::uint8_t> paint(const Frame &frame, const FilterSettings &settings)
{
    std::vector<std::uint8_t> out(frame.pixels.size());
    const std::int32_t dims[2] = {frame.width, frame.height};
    // Input and output rows are both packed at four bytes per pixel.
    FilterCore(dims, frame.pixels.data(), frame.width * 4, out.data(), frame.width * 4, 0,
               &settings);
    return out;
}

std::uint64_t fnv1a(const std::vector<std::uint8_t> &bytes)
{
    // Each byte is XORed in and then multiplied, wrapping at 64 bits, so the hash depends on byte
    // order.
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace PaintingTest
