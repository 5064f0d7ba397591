#pragma once

#include "plugins/ofx/HostSuites.h"
#include "plugins/ofx/ParamDef.h"

namespace Pentimor::OFX {

// The push button "about" with its label and icon.
void defineAboutButton(const HostSuites& suites, OfxParamSetHandle paramSet);

// One host parameter per described parameter in ascending id, named "P_" + id:
// doubles for angles and sliders, push buttons, groups, booleans, choices and
// RGB colours, with their defaults, ranges, options and labels, and as parent
// the group the description places them in. Ascending ids keep the order a
// host has stored when a parameter is added: a new id comes last, inside its
// group. Group ends and unknown types define nothing.
void defineHostParams(const HostSuites& suites, OfxParamSetHandle paramSet, const ParamDefs& defs);

}  // namespace Pentimor::OFX
