#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Pentimor {

// Number of numeric sliders of the effect.
constexpr std::size_t kParamSettingsCount = 20;

// The 20 slider values of the effect as one block of int32, in the order of the
// parameter ids 2-9, 12-17, 20-25. Read from a values tree, stored in every
// preset and mapped to the filter's settings.
using ParamSettings = std::array<std::int32_t, kParamSettingsCount>;

// Slot indices of the block, one per slider, in block order.
enum ParamSlot : std::size_t {
    SlotRegion = 0,
    SlotGradientLevel,
    SlotFactor,
    SlotToleranceStroke,
    SlotFinishing,
    SlotRelief,
    SlotVividStroke,
    SlotSeed,
    SlotThicknessStroke,
    SlotLengthStroke,
    SlotMinLengthStroke,
    SlotThicknessHair,
    SlotDensityHair,
    SlotSpreadStroke,
    SlotStrokeHue,
    SlotStrokeSaturation,
    SlotStrokeLuminance,
    SlotDeformationAmount,
    SlotDeformationDetail,
    SlotDeformationRandom,
};

// The default value of every slider, in block order.
constexpr ParamSettings kDefaultParamSettings = {3, 13, 3, 20, 2, 20, 0, 0, 40, 40,
                                                 12, 30, 20, 16, 0, 0, 0, 0, 12, 1};

// The parameter id of a slot (0-19): 2-9, 12-17, 20-25.
constexpr int paramIdOfSlot(std::size_t slot)
{
    return slot < 8 ? int(slot) + 2 : slot < 14 ? int(slot) + 4 : int(slot) + 6;
}

// The slot of a slider's parameter id, or -1 when the id is not a slider.
constexpr int slotOfParamId(long long id)
{
    if (id >= 2 && id <= 9)
        return int(id - 2);
    if (id >= 12 && id <= 17)
        return int(id - 4);
    if (id >= 20 && id <= 25)
        return int(id - 6);
    return -1;
}

}  // namespace Pentimor
