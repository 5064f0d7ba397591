#pragma once

#include "hostapi/ofx/OfxCore.h"

namespace Pentimor::OFX {

// The plug-in record a host asks for by index: the one image effect at index
// 0, null for any other index.
const OfxPlugin* pluginRecord(int index);

}  // namespace Pentimor::OFX
