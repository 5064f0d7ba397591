/*
 * Builds parameter values that each set one kind and its matching field, leaving the other fields
 * at their defaults, and converts colours between host channels 0..1 and packed 0xFFRRGGBB words.
 */
#include "plugins/ofx/ParamValue.h"

#include <cmath>

namespace Pentimor::OFX {
namespace {

std::uint32_t channelByte(double x)
{
    const double scaled = std::round(x * 255.0);
    // The negated test sends NaN down the same path as negatives, so NaN never reaches the integer
    // conversion; e.g. 0.5 × 255 = 127.5 rounds to 128, and 1.2 × 255 = 306 clamps to 255.
    if (!(scaled > 0.0))
        return 0;
    return scaled >= 255.0 ? 255u : static_cast<std::uint32_t>(scaled);
}

}  // namespace

ParamValue ParamValue::ofBoolean(bool value)
{
    ParamValue result;
    result.kind = KindBoolean;
    result.boolean = value;
    return result;
}

ParamValue ParamValue::ofIndex(std::int32_t value)
{
    ParamValue result;
    result.kind = KindIndex;
    result.index = value;
    return result;
}

ParamValue ParamValue::ofColour(std::uint32_t value)
{
    ParamValue result;
    result.kind = KindColour;
    result.colour = value;
    return result;
}

ParamValue ParamValue::ofDouble(double value)
{
    ParamValue result;
    result.kind = KindDouble;
    result.number = value;
    return result;
}

std::uint32_t colourOfRgb(double red, double green, double blue)
{
    return 0xFF000000u | channelByte(red) << 16 | channelByte(green) << 8 | channelByte(blue);
}

std::array<double, 3> rgbOfColour(std::uint32_t colour)
{
    return {((colour >> 16) & 255) / 255.0, ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0};
}

}  // namespace Pentimor::OFX
