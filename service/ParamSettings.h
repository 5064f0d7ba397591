#pragma once

#include "service/ParameterTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Pentimor {

namespace ParameterRows {

constexpr std::size_t countSliders()
{
    std::size_t count = 0;
    for (const ParameterInfo& info : kParameters)
        count += info.type == ParamType::Slider ? 1 : 0;
    return count;
}

}  // namespace ParameterRows

// Number of numeric sliders of the effect.
constexpr std::size_t kParamSettingsCount = ParameterRows::countSliders();

// The slider values of the effect as one block of int32, one slot per slider in
// the order of the parameter table (ids 2-9, 12-17, 20-25). Read from a values
// tree, stored in every preset and mapped to the filter's settings.
using ParamSettings = std::array<std::int32_t, kParamSettingsCount>;

namespace ParameterRows {

// The slider rows of the parameter table, in slot order.
constexpr std::array<ParameterInfo, kParamSettingsCount> sliderRows()
{
    std::array<ParameterInfo, kParamSettingsCount> rows {};
    std::size_t slot = 0;
    for (const ParameterInfo& info : kParameters) {
        if (info.type == ParamType::Slider)
            rows[slot++] = info;
    }
    return rows;
}

constexpr ParamSettings sliderDefaults()
{
    ParamSettings values {};
    for (std::size_t slot = 0; slot < kParamSettingsCount; ++slot)
        values[slot] = sliderRows()[slot].def;
    return values;
}

}  // namespace ParameterRows

// The parameter rows of the sliders, one per slot.
inline constexpr std::array<ParameterInfo, kParamSettingsCount> kSliderRows = ParameterRows::sliderRows();

// The default value of every slider, in block order.
constexpr ParamSettings kDefaultParamSettings = ParameterRows::sliderDefaults();

// The parameter id of a slot.
constexpr int paramIdOfSlot(std::size_t slot)
{
    return kSliderRows[slot].id;
}

// The slot of a slider's parameter id, or -1 when the id is not a slider.
constexpr int slotOfParamId(long long id)
{
    for (std::size_t slot = 0; slot < kParamSettingsCount; ++slot) {
        if (kSliderRows[slot].id == id)
            return int(slot);
    }
    return -1;
}

// The slot of a slider; naming anything else does not compile where a
// constant is required.
constexpr std::size_t slotOf(ParamId id)
{
    const int slot = slotOfParamId(id);
    return slot >= 0 ? std::size_t(slot) : throw "not a slider";
}

}  // namespace Pentimor
