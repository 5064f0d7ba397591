#include "service/FilterSettingsMapping.h"

#include <cstddef>
#include <cstdint>

namespace Pentimor {

namespace {

// Every slider fills exactly one field of the settings, and no two fill the same.
constexpr bool eachSliderFillsItsOwnField()
{
    for (std::size_t slot = 0; slot < kParamSettingsCount; ++slot) {
        const FilterMapping& map = kSliderRows[slot].toFilter;
        if ((map.floatField == nullptr) == (map.intField == nullptr))
            return false;
        for (std::size_t other = 0; other < slot; ++other) {
            const FilterMapping& earlier = kSliderRows[other].toFilter;
            if ((map.floatField && map.floatField == earlier.floatField)
                || (map.intField && map.intField == earlier.intField))
                return false;
        }
    }
    return true;
}

static_assert(eachSliderFillsItsOwnField(), "each slider maps to a field of its own");
static_assert(sizeof(FilterSettings) == kParamSettingsCount * sizeof(std::int32_t),
              "every field of the filter's settings is filled by one slider");

// One slider's value through its range map: the slider's minimum and the
// width of its range, then the mapping's multiplier and addend.
float mapSlider(std::int32_t value, const ParameterInfo& slider)
{
    // The difference is taken in 32-bit integers, wrapping like the vector
    // arithmetic the mapping is defined by, so out-of-range values stay defined.
    const std::int32_t difference =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(slider.min));
    const float divisor = static_cast<float>(slider.max - slider.min);
    return (static_cast<float>(difference) / divisor) * slider.toFilter.multiplier + slider.toFilter.addend;
}

// Truncation toward zero. A result outside the int32 range (only from values
// far outside a slider's range) gives INT32_MIN, the "integer indefinite" of
// the vector conversion the mapping is defined by, instead of being undefined.
std::int32_t truncateToInt(float value)
{
    if (value >= -2147483648.0f && value < 2147483648.0f)
        return static_cast<std::int32_t>(value);
    return INT32_MIN;
}

}  // namespace

FilterSettings mapFilterSettings(const ParamSettings& values)
{
    FilterSettings settings {};
    for (std::size_t slot = 0; slot < kParamSettingsCount; ++slot) {
        const ParameterInfo& slider = kSliderRows[slot];
        const float mapped = mapSlider(values[slot], slider);
        if (slider.toFilter.floatField)
            settings.*slider.toFilter.floatField = mapped;
        else
            settings.*slider.toFilter.intField = truncateToInt(mapped);
    }
    return settings;
}

}  // namespace Pentimor
