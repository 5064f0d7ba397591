#pragma once

#include "hostapi/ae/Layer.h"

#include <cstdint>

namespace Pentimor::AE {

// Colours travel as unsigned 0xAARRGGBB; the host holds the four bytes.
inline PF_Pixel8 pixelFromArgb(std::uint32_t argb)
{
    return PF_Pixel8 {std::uint8_t(argb >> 24), std::uint8_t(argb >> 16), std::uint8_t(argb >> 8),
                      std::uint8_t(argb)};
}

inline std::uint32_t argbFromPixel(const PF_Pixel8& pixel)
{
    return std::uint32_t(pixel.alpha) << 24 | std::uint32_t(pixel.red) << 16 | std::uint32_t(pixel.green) << 8
        | std::uint32_t(pixel.blue);
}

}  // namespace Pentimor::AE
