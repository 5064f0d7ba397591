#pragma once

#include "hostapi/ofx/OfxParameterSuite.h"

namespace Pentimor::OfxTestHost {

// The parameter suite over HostParamSet and HostParam handles.
const OfxParameterSuiteV1* parameterSuite();

}  // namespace Pentimor::OfxTestHost
