#include "plugins/ae/ParamUiFlags.h"

#include "plugins/ae/TreeValue.h"

#include "hostapi/ae/ParamDef.h"

namespace Pentimor::AE {

std::int32_t updatedUiFlags(std::int32_t uiFlags, const boost::property_tree::ptree& entry)
{
    const bool disabled = treeValue<bool>(entry, "disabled", (uiFlags & PF_PUI_DISABLED) != 0);
    const bool hidden = treeValue<bool>(entry, "hidden", (uiFlags & PF_PUI_INVISIBLE) != 0);
    return (uiFlags & ~(PF_PUI_DISABLED | PF_PUI_INVISIBLE)) | (disabled ? PF_PUI_DISABLED : 0) |
           (hidden ? PF_PUI_INVISIBLE : 0);
}

}  // namespace Pentimor::AE
