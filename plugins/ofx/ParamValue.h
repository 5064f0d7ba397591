#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Pentimor::OFX {

// Which field of a ParamValue holds the value.
enum ParamKind : std::int32_t {
    KindNone = 0,     // no value
    KindBoolean = 1,  // checkbox
    KindIndex = 2,    // combobox: the host's 0-based choice + 1, 1-based like the description
    KindColour = 3,   // 0xFFRRGGBB, alpha always 255
    KindDouble = 4,   // angle or slider
    KindText = 5,     // text (no control type produces it)
};

// One parameter value as read from the host.
struct ParamValue {
    std::int32_t kind = KindNone;
    bool boolean = false;
    std::int32_t index = 0;
    std::uint32_t colour = 0;
    double number = 0.0;
    std::string text;

    static ParamValue ofBoolean(bool value);
    static ParamValue ofIndex(std::int32_t value);
    static ParamValue ofColour(std::uint32_t value);
    static ParamValue ofDouble(double value);
};

// 0xFF000000 | R << 16 | G << 8 | B of three host channels 0..1: each × 255,
// rounded to the nearest integer (halves away from zero) and clamped to 0..255
// before it becomes an integer (NaN reads as 0).
std::uint32_t colourOfRgb(double red, double green, double blue);

// The three host channels ((c >> 16) & 255) / 255, ((c >> 8) & 255) / 255 and
// (c & 255) / 255 of a colour; its alpha is dropped.
std::array<double, 3> rgbOfColour(std::uint32_t colour);

}  // namespace Pentimor::OFX
