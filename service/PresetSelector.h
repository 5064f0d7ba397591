#pragma once

#include "service/Preset.h"

#include <optional>

namespace Pentimor {

// Selector values are 1-based with "Custom" at 1; preset k of the list stands
// at k + 2. All arithmetic on selector values is done in 64 bits, so that any
// int32 value from the peer is safe.
constexpr long long kFirstPresetSelectorValue = 2;

// The list index the selector value names; nullopt for "Custom" and values
// outside the list.
inline std::optional<std::size_t> presetIndexOfSelector(long long selector, const PresetVector& presets)
{
    const long long index = selector - kFirstPresetSelectorValue;
    if (index < 0 || index >= static_cast<long long>(presets.size()))
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

}  // namespace Pentimor
