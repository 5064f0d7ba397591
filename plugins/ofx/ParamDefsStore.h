#pragma once

#include "plugins/ofx/ParamDef.h"

#include <memory>

namespace Pentimor::OFX {

// The parameters of the render application's description, process-wide. The
// description is asked for once it is needed and kept once it arrived; until
// then every describe asks again.

// The parameters read so far (empty before a description arrived).
std::shared_ptr<const ParamDefs> paramDefs();

// Asks the render application for its description unless it arrived already,
// and reads it. False, after a log line, when no description is available.
bool loadParamDefs();

}  // namespace Pentimor::OFX
