#pragma once

#include "filter/FilterSettings.h"
#include "service/ParamSettings.h"

namespace Pentimor {

// Converts the 20 slider values into the filter's settings by one linear range
// map per field, ((float)(v - lo) / d) * m + a in single precision; the integer
// fields take the result truncated toward zero. Values outside a slider's range
// are mapped by the same formula without clamping.
FilterSettings mapFilterSettings(const ParamSettings& values);

}  // namespace Pentimor
