/*
 * Clamps each slider's slot to the min and max of its parameter table entry. Parameters that are
 * not sliders, and ids without a slot, are skipped.
 */
#include "service/SliderRanges.h"

#include "service/ParameterTable.h"

#include <algorithm>

namespace Pentimor {

void holdToSliderRanges(ParamSettings& settings)
{
    for (const ParameterInfo& info : parameterTable()) {
        if (info.type != ParamType::Slider)
            continue;
        const int slot = slotOfParamId(info.id);
        if (slot >= 0)
            settings[std::size_t(slot)] = std::clamp(settings[std::size_t(slot)], info.min, info.max);
    }
}

}  // namespace Pentimor
