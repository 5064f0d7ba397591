// The depth and components of a host's image, read from its properties: only
// the listed ones are converted, anything else fails the render.
#include "plugins/ofx/HostImageReader.h"

#include "tools/ofx-host/HostPropertySet.h"
#include "tools/ofx-host/PropertySuite.h"

#include "hostapi/ofx/OfxNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Pentimor::OFX::HostImage;
using Pentimor::OFX::PropertySet;

// The expected result of a successful read, compared field by field with the HostImage that
// readImageFormat returns.
struct Format {
    int bytesPerChannel;
    int components;
};

// Each case declares up to two string properties on a fresh host property set and checks whether
// readImageFormat returns a format, and which one.
TEST(ImageFormat, OnlyTheListedDepthsAndComponentsAreRead)
{
    struct Case {
        std::optional<std::string> depth;
        std::optional<std::string> components;
        std::optional<Format> format;
    };
    // An empty optional, so the loop leaves that property undeclared, unlike the declared but
    // unlisted values such as the empty depth string.
    const std::optional<std::string> absent;
    // Only the first three pairs are read: byte, short and float depths give 1, 2 and 4 bytes per
    // channel, and RGBA and RGB give 4 and 3 components. The lowercase components case shows that
    // matching is case-sensitive.
    const Case cases[] = {
        {kOfxBitDepthByte, kOfxImageComponentRGBA, Format {1, 4}},
        {kOfxBitDepthShort, kOfxImageComponentRGB, Format {2, 3}},
        {kOfxBitDepthFloat, kOfxImageComponentRGBA, Format {4, 4}},
        {"OfxBitDepthHalf", kOfxImageComponentRGBA, std::nullopt},
        {"OfxBitDepthNone", kOfxImageComponentRGB, std::nullopt},
        {"", kOfxImageComponentRGB, std::nullopt},
        {absent, kOfxImageComponentRGB, std::nullopt},
        {kOfxBitDepthByte, "OfxImageComponentAlpha", std::nullopt},
        {kOfxBitDepthFloat, "OfxImageComponentNone", std::nullopt},
        {kOfxBitDepthShort, "ofximagecomponentrgb", std::nullopt},
        {kOfxBitDepthByte, absent, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new set for each case, so no property declared by an earlier case is seen by a later
        // one.
        Pentimor::OfxTestHost::HostPropertySet image;
        if (c.depth)
            image.declareString(kOfxImageEffectPropPixelDepth, {*c.depth});
        if (c.components)
            image.declareString(kOfxImageEffectPropComponents, {*c.components});
        const std::optional<HostImage> read =
            Pentimor::OFX::readImageFormat(PropertySet(Pentimor::OfxTestHost::propertySuite(), image.handle()));
        // Names both values, with "(none)" for an undeclared one, on every failure message of this
        // case.
        const std::string label = c.depth.value_or("(none)") + ", " + c.components.value_or("(none)");
        // ASSERT returns from the test at the first mismatch, so when read holds a value below,
        // c.format does too and may be dereferenced.
        ASSERT_EQ(read.has_value(), c.format.has_value()) << label;
        if (read) {
            EXPECT_EQ(read->bytesPerChannel, c.format->bytesPerChannel) << label;
            EXPECT_EQ(read->components, c.format->components) << label;
        }
    }
}

}  // namespace
