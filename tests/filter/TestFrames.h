#pragma once

#include "filter/FilterSettings.h"

#include <cstdint>
#include <vector>

namespace PaintingTest {

// A frame of four-byte pixels alpha, red, green, blue, rows packed.
struct Frame
{
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

// Every pixel the same.
Frame uniformFrame(int width, int height, std::uint8_t alpha, std::uint8_t r, std::uint8_t g,
                   std::uint8_t b);

// A small picture with edges, gradients, a disc and a partly transparent band,
// the same on every run.
Frame patternFrame(int width, int height);

// Settings close to those of the "Default" sliders, with deformation off.
FilterSettings baseSettings();

// Paints a copy of the frame with FilterCore and returns it.
std::vector<std::uint8_t> paint(const Frame &frame, const FilterSettings &settings);

// 64-bit FNV-1a of a byte buffer.
std::uint64_t fnv1a(const std::vector<std::uint8_t> &bytes);

} // namespace PaintingTest
