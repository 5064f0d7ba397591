#pragma once

#include "hostapi/ofx/OfxCore.h"

namespace Pentimor::OFX {

// The plug-in's main entry: runs one action of the host. Nothing leaves it as
// an exception.
OfxStatus entryPoint(const char* action, const void* handle, OfxPropertySetHandle inArgs,
                     OfxPropertySetHandle outArgs);

// The status of the exception being handled, after its log line:
// std::bad_alloc 8, another std::exception 3, an integer that integer,
// anything else 3. Call it only inside a catch block.
OfxStatus statusFromException();

}  // namespace Pentimor::OFX
