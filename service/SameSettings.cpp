#include "service/SameSettings.h"

#include <algorithm>

namespace Pentimor {

bool sameSettings(const ParamSettings& a, const ParamSettings& b)
{
    return std::equal(a.begin(), a.begin() + SlotStrokeHue, b.begin()) && sameAbstractSettings(a, b);
}

bool sameAbstractSettings(const ParamSettings& a, const ParamSettings& b)
{
    if (a[SlotStrokeHue] != b[SlotStrokeHue] || a[SlotStrokeSaturation] != b[SlotStrokeSaturation]
        || a[SlotStrokeLuminance] != b[SlotStrokeLuminance]
        || a[SlotDeformationAmount] != b[SlotDeformationAmount])
        return false;
    if (a[SlotDeformationAmount] != 0 && a[SlotDeformationDetail] != b[SlotDeformationDetail])
        return false;
    return a[SlotDeformationRandom] == b[SlotDeformationRandom];
}

}  // namespace Pentimor
