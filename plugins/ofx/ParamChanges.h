#pragma once

#include "hostapi/ofx/OfxCore.h"

#include <cstdint>

namespace Pentimor::OFX {

// Reports an edit to the render application and applies its answer to the
// host parameters in one edit group "callback": values that changed (or are
// forced) and enabled states. `id` names the edited parameter; an id above 0
// that is not supervised sends nothing; 0 or below (no single parameter) is
// sent as it is. Host refusals are returned; everything else gives 0, and 1
// when no connection to the render application can be used.
OfxStatus parse_changes(std::int32_t id, OfxImageEffectHandle effect);

}  // namespace Pentimor::OFX
