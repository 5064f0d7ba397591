#pragma once

#include "plugins/ofx/ParamValue.h"

#include <cstdint>
#include <map>
#include <string>

namespace Pentimor::OFX {

// The values tree the render application reads, as INFO text: one child
// "param" per value in ascending id with "id" and, unless the value could not
// be read (kind 0), "value": a boolean, the 1-based choice, the colour
// 0xFFRRGGBB as an unsigned number, a double or a text, by kind.
std::string valuesTreeText(const std::map<std::int32_t, ParamValue>& values);

}  // namespace Pentimor::OFX
