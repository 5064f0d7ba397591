#pragma once

#include "hostapi/ofx/OfxPropertySuite.h"

namespace Pentimor::OfxTestHost {

// The property suite over HostPropertySet handles.
const OfxPropertySuiteV1* propertySuite();

}  // namespace Pentimor::OfxTestHost
