#pragma once

#include "hostapi/ofx/OfxInteractSuite.h"
#include "hostapi/ofx/OfxMemorySuite.h"
#include "hostapi/ofx/OfxMessageSuite.h"
#include "hostapi/ofx/OfxMultiThreadSuite.h"

namespace Pentimor::OfxTestHost {

// Messages go to standard error.
const OfxMessageSuiteV1* messageSuite();
// Heap memory.
const OfxMemorySuiteV1* memorySuite();
// Threads of the host and recursive mutexes.
const OfxMultiThreadSuiteV1* multiThreadSuite();
// No viewer to draw in: every call is unsupported.
const OfxInteractSuiteV1* interactSuite();

}  // namespace Pentimor::OfxTestHost
