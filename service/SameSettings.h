#pragma once

#include "service/ParamSettings.h"

namespace Pentimor {

// Equality of two slider blocks as preset matching needs it: the first 14
// slots equal and sameAbstractSettings.
bool sameSettings(const ParamSettings& a, const ParamSettings& b);

// The last six slots: hue, saturation, luminance and deformation amount equal;
// deformation detail equal only when the amount is non-zero; deformation
// random always equal.
bool sameAbstractSettings(const ParamSettings& a, const ParamSettings& b);

}  // namespace Pentimor
