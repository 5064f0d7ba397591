#pragma once

#include <cstdint>
#include <optional>

namespace Pentimor::AE {

// Angles are held by the host in 16.16 fixed point degrees.
constexpr std::int32_t kFixedOne = 65536;

// trunc(degrees × 65536); none for NaN, infinities and angles whose fixed
// point value does not fit 32 bits.
std::optional<std::int32_t> fixedFromDegrees(float degrees);

inline double degreesFromFixed(std::int32_t fixed)
{
    return static_cast<double>(fixed) / kFixedOne;
}

}  // namespace Pentimor::AE
