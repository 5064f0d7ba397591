#pragma once

#include "service/ParamSettings.h"

#include <string>
#include <vector>

namespace Pentimor {

// One preset of the effect: its name, the product tag of the file it came
// from (kept, not used) and the 20 slider values it sets.
struct Preset {
    std::string name;
    std::string productTag;
    ParamSettings settings = kDefaultParamSettings;
};

using PresetVector = std::vector<Preset>;

}  // namespace Pentimor
