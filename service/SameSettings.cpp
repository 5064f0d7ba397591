/*
 * Compares two slider blocks for preset matching. sameSettings compares every slot before the
 * stroke hue slot element by element, then leaves the remaining slots to sameAbstractSettings.
 */
#include "service/SameSettings.h"

#include <algorithm>

namespace Pentimor {

bool sameSettings(const ParamSettings& a, const ParamSettings& b)
{
    return std::equal(a.begin(), a.begin() + slotOf(ParamStrokeHue), b.begin()) && sameAbstractSettings(a, b);
}

bool sameAbstractSettings(const ParamSettings& a, const ParamSettings& b)
{
    if (a[slotOf(ParamStrokeHue)] != b[slotOf(ParamStrokeHue)]
        || a[slotOf(ParamStrokeSaturation)] != b[slotOf(ParamStrokeSaturation)]
        || a[slotOf(ParamStrokeLuminance)] != b[slotOf(ParamStrokeLuminance)]
        || a[slotOf(ParamDeformationAmount)] != b[slotOf(ParamDeformationAmount)])
        return false;
    // The amounts are already known to be equal here, so checking a's amount is enough. With
    // amounts of 0 and 0, details of 3 and 7 still count as equal.
    if (a[slotOf(ParamDeformationAmount)] != 0
        && a[slotOf(ParamDeformationDetail)] != b[slotOf(ParamDeformationDetail)])
        return false;
    return a[slotOf(ParamDeformationRandom)] == b[slotOf(ParamDeformationRandom)];
}

}  // namespace Pentimor
