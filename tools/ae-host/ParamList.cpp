/*
 * Turns the host's snapshot of parameter definitions into an aligned text table with index, id,
 * name, kind, range and default columns. Each definition passes through columnsOf, which formats
 * the values by kind and leaves "-" in the range and default columns for kinds it gives no values
 * for.
 */
#include "ParamList.h"

#include "tools/host-support/ChoiceNames.h"

#include <sstream>

using namespace Pentimor::HostSupport;

namespace Pentimor::AeTestHost {

namespace {

// Angles are 16.16 fixed point, so 65536 is one whole unit; a default of 5898240 prints as 90.
constexpr double kFixedOne = 65536.0;

// Uses the stream's default format of six significant digits: 0.5 prints as "0.5" and 10000000 as
// "1e+07".
std::string numberText(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

struct Columns {
    std::string kind;
    std::string range = "-";
    std::string defaultValue = "-";
};

Columns columnsOf(const PF_ParamDef& def, const std::string& text)
{
    const PF_ParamDefUnion& u = def.u;
    switch (def.param_type) {
    case PF_Param_FLOAT_SLIDER:
        return {"slider", numberText(u.fs_d.valid_min) + " to " + numberText(u.fs_d.valid_max),
                numberText(u.fs_d.dephault)};
    case PF_Param_POPUP: {
        // The default's number, followed by its item text when one matches: a default of 2 over
        // "Soft|Hard" gives "2 (Hard)", and a default past the items shows the number alone.
        std::string defaultItem = std::to_string(u.pd.dephault);
        std::istringstream items(text);
        std::string item;
        for (int index = 1; std::getline(items, item, '|'); ++index) {
            if (index == u.pd.dephault)
                defaultItem += " (" + item + ")";
        }
        return {"popup", "1 to " + std::to_string(u.pd.num_choices), defaultItem};
    }
    case PF_Param_ANGLE:
        return {"angle", numberText(u.ad.valid_min / kFixedOne) + " to " + numberText(u.ad.valid_max / kFixedOne),
                numberText(u.ad.dephault / kFixedOne)};
    case PF_Param_CHECKBOX:
        return {"checkbox", "0 to 1", std::to_string(u.bd.dephault)};
    case PF_Param_COLOR:
        return {"color"};
    case PF_Param_GROUP_START:
        return {"group start"};
    case PF_Param_GROUP_END:
        return {"group end"};
    case PF_Param_BUTTON:
        return {"button"};
    default:
        // Kinds not listed show their numeric type.
        return {std::to_string(def.param_type)};
    }
}

}  // namespace

std::string aeParamListing(const HostParameters& parameters)
{
    std::vector<std::vector<std::string>> rows = {{"index", "id", "name", "kind", "range", "default"}};
    int index = 1;
    for (const auto& [def, text] : parameters.definitions()) {
        const Columns columns = columnsOf(def, text);
        // The stored definitions keep the id the plug-in added them with, since commandParams
        // clears that field only in its copies.
        rows.push_back({std::to_string(index++), std::to_string(def.uu.id), def.name, columns.kind, columns.range,
                        columns.defaultValue});
    }
    return alignedTable(rows);
}

}  // namespace Pentimor::AeTestHost
