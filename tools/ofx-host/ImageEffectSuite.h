#pragma once

#include "hostapi/ofx/OfxImageEffectSuite.h"

namespace Pentimor::OfxTestHost {

// The image effect suite over HostEffect, HostClip and ClipImage handles.
const OfxImageEffectSuiteV1* imageEffectSuite();

}  // namespace Pentimor::OfxTestHost
