#pragma once

#include "service/ParamSettings.h"

namespace Pentimor {

// Holds every slider value to the minimum and maximum the parameter
// description gives it, so that a peer cannot ask the filter for work beyond
// what any slider position costs. Values in range are left as they are.
void holdToSliderRanges(ParamSettings& settings);

}  // namespace Pentimor
