/*
 * Lookups over the remembered id table; all work by host index, which is the position in ids.
 */
#include "plugins/ae/ParamTables.h"

#include <algorithm>

namespace Pentimor::AE {

int ParamTables::hostIndexOf(std::int32_t id) const
{
    // A linear search returning the first match: with duplicate ids the lower index wins, and -1
    // can match an entry stored without an id.
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

std::int32_t ParamTables::idAt(std::int64_t hostIndex) const
{
    if (hostIndex < 0 || hostIndex >= static_cast<std::int64_t>(ids.size()))
        return -1;
    return ids[static_cast<std::size_t>(hostIndex)];
}

bool ParamTables::isPopupCheckbox(std::int32_t id) const
{
    return std::find(popupCheckboxIds.begin(), popupCheckboxIds.end(), id) != popupCheckboxIds.end();
}

int ParamTables::usableCount(std::int32_t hostNumParams) const
{
    // Example: a count of 5, a table of 4 ids and a host count of 6 give 4. A negative host count
    // is clamped to 0 below.
    const std::int64_t count =
        std::min({std::int64_t(hostParamCount), std::int64_t(ids.size()), std::int64_t(hostNumParams)});
    return static_cast<int>(std::max<std::int64_t>(count, 0));
}

}  // namespace Pentimor::AE
