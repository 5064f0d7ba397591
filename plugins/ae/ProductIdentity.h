/*
 * Names and version constants of the effect; kEffectName also starts each statemap log line.
 */
#pragma once

#include <cstdint>

namespace Pentimor::AE {

constexpr const char* kEffectName = "PentimorVideo";
constexpr const char* kProductName = "Pentimor Video";
constexpr const char* kVersionText = "1.2.88.30723";
constexpr std::uint32_t kMyVersion = 0x90580;

}  // namespace Pentimor::AE
