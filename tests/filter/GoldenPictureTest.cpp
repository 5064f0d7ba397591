/*
 * Paints a synthetic pattern frame through the whole filter for each recorded case and compares an
 * fnv1a hash of the output bytes with the stored value. Each case starts from baseSettings and
 * lets its adjust function override some fields before painting. SCOPED_TRACE names the case on
 * failure, and the message prints the actual hash in hex.
 */
#include "TestFrames.h"

#include <gtest/gtest.h>


using namespace PaintingTest;

namespace {

// One golden case: the size of the pattern frame, a tweak applied on top of the base settings, and
// the expected hash.
struct GoldenCase
{
    const char *name;
    int width;
    int height;
    // The table's lambdas capture nothing, so they convert to this plain function pointer.
    void (*adjust)(FilterSettings &);
    std::uint64_t hash;
};

// Hashes of pictures checked by eye and against the stage descriptions when
// they were recorded. Any change to the order of float operations or random
// draws changes them.
const GoldenCase kGoldenCases[] = {
    {"base settings", 64, 48, [](FilterSettings &) {}, 0x6fd140afca5e9376ull},
    {"deformation, jitter, relief and whitening", 80, 60,
     [](FilterSettings &s) {
         s.deformAmount = 40;
         s.deformDetail = 6;
         s.deformSeed = 321;
         s.hueJitter = 30;
         s.saturationJitter = 20;
         s.luminanceJitter = 60;
         s.relief = 0.2f;
         s.vivid = 30.0f;
     },
     0x55659da1591fe419ull},
    {"raw source, every gradient reliable, thick finishing", 50, 40,
     [](FilterSettings &s) {
         s.medianRadius = 0.0f;
         s.gradientThreshold = 0.0f;
         s.finishingThreshold = 20.0f;
         s.seed = 1234.0f;
         s.spread = 0.7f;
         s.strokeThickness = 9.0f;
     },
     0xe559e8bda26a1560ull},
};

} // namespace

TEST(GoldenPictureTest, SmallFixturesPaintTheRecordedPictures)
{
    for (const GoldenCase &golden : kGoldenCases) {
        SCOPED_TRACE(golden.name);
        FilterSettings settings = baseSettings();
        golden.adjust(settings);
        const std::uint64_t hash =
            fnv1a(paint(patternFrame(golden.width, golden.height), settings));
        // The message prints the hash in hex, the same form the table stores.
        EXPECT_EQ(hash, golden.hash) << "0x" << std::hex << hash;
    }
}
