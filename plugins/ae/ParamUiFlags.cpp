/*
 * Resolves the disabled and invisible bits from a change entry, keeping each bit that the entry
 * does not mention.
 */
#include "plugins/ae/ParamUiFlags.h"

#include "hostapi/ae/ParamDef.h"

namespace Pentimor::AE {

std::int32_t updatedUiFlags(std::int32_t uiFlags, const Pentimor::Plugins::ParamEntry& entry)
{
    const bool disabled = entry.value<bool>("disabled", (uiFlags & PF_PUI_DISABLED) != 0);
    const bool hidden = entry.value<bool>("hidden", (uiFlags & PF_PUI_INVISIBLE) != 0);
    // Clears both bits and sets them again from the resolved values; all other ui_flags bits pass
    // through unchanged.
    return (uiFlags & ~(PF_PUI_DISABLED | PF_PUI_INVISIBLE)) | (disabled ? PF_PUI_DISABLED : 0)
        | (hidden ? PF_PUI_INVISIBLE : 0);
}

}  // namespace Pentimor::AE
