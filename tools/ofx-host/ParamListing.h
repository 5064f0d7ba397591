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
// case). Throws std::invalid_argument naming the closest parameters.
HostParam& findParam(HostEffect& effect, const std::string& idOrName);

// The value a --set gives the parameter; throws std::invalid_argument naming
// the parameter's range when the value lies outside it.
std::vector<double> settingValue(const HostParam& param, double value);

}  // namespace Pentimor::OfxTestHost
