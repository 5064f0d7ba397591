#pragma once

#include <cstdint>
#include <vector>

namespace Pentimor::AE {

// What the plug-in remembers of the host parameters it added: the render
// application's parameter id of every host parameter (index 0, the input
// layer, is 0; -1 for an entry without id), the number of host parameters
// including the layer, and the ids of checkboxes added as "Off|On" popups.
struct ParamTables {
    std::vector<std::int32_t> ids;
    std::int32_t hostParamCount = 0;
    std::vector<std::int32_t> popupCheckboxIds;

    // The first host index that carries the id; -1 when none does.
    int hostIndexOf(std::int32_t id) const;
    // The id of a host index; -1 for an index outside the table.
    std::int32_t idAt(std::int64_t hostIndex) const;
    bool isPopupCheckbox(std::int32_t id) const;
    // How many host parameters a command can read: the smallest of the
    // parameter count, the table length and the host's own count.
    int usableCount(std::int32_t hostNumParams) const;
};

}  // namespace Pentimor::AE
