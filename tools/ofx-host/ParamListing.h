#pragma once

#include "HostEffect.h"

#include <string>
#include <vector>

namespace Pentimor::OfxTestHost {

// The plug-in's parameters as a person sees them on the command line.

// The options of the preset selector "P_27", as the plug-in describes them.
std::vector<std::string> presetNames(HostEffect& effect);

// One line per parameter: id, name, kind, range and default, in the order a
// host shows them (each group followed by its members).
std::string paramListing(HostEffect& effect);

// The parameter of an id ("12"), host name ("P_12") or name ("Seed", in any
// case). Throws std::invalid_argument naming the valid ids for an unknown id
// and the closest parameters for an unknown name.
HostParam& findParam(HostEffect& effect, const std::string& idOrName);

// The value a --set gives the parameter from the text after '=': a number
// in the parameter's range, or for a choice one of its names (in any case)
// or its position. Throws std::invalid_argument naming the range, or every
// choice of a choice.
std::vector<double> settingValue(const HostParam& param, const std::string& text);

}  // namespace Pentimor::OfxTestHost
