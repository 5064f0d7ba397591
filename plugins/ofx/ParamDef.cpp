/*
 * Turns the render application's parameter descriptions into ParamDef records. It also provides
 * the control type, naming and choice helpers used when defining and reading host parameters.
 * readParamDefs reads each entry with readParamDef and tracks which group the entry falls in.
 */
#include "plugins/ofx/ParamDef.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace Pentimor::OFX {
namespace {

// Indexed by control type. The empty first entry stands for no type and is never matched.
constexpr const char* kTypeNames[] = {"",         "angle",    "slider",   "button", "startgroup",
                                      "endgroup", "checkbox", "combobox", "color"};

ParamValue defaultValueOf(std::int32_t type, const Plugins::ParamEntry& entry)
{
    switch (type) {
    case TypeAngle:
    case TypeSlider:
        return ParamValue::ofDouble(entry.value<double>("def", 0.0));
    case TypeCheckbox:
        return ParamValue::ofBoolean(entry.value<bool>("def", false));
    case TypeCombobox: {
        // 1-based in the description; kept within int32 after the shift.
        const long long def = entry.value<long long>("def", 0);
        return ParamValue::ofIndex(
            static_cast<std::int32_t>(std::clamp<long long>(def - 1, INT32_MIN, INT32_MAX)));
    }
    case TypeColor:
        return ParamValue::ofColour(entry.value<std::uint32_t>("def", 0));
    default:
        return ParamValue {};
    }
}

}  // namespace

std::string paramNameForId(std::int32_t id)
{
    return "P_" + std::to_string(id);
}

std::int32_t controlTypeOfText(const std::string& text)
{
    for (std::int32_t type = TypeAngle; type <= TypeColor; ++type) {
        if (text == kTypeNames[type])
            return type;
    }
    return TypeOther;
}

const char* controlTypeName(std::int32_t type)
{
    return type >= TypeAngle && type <= TypeColor ? kTypeNames[type] : "";
}

bool holdsValue(std::int32_t type)
{
    return type == TypeAngle || type == TypeSlider || type == TypeCheckbox || type == TypeCombobox
        || type == TypeColor;
}

ParamDef readParamDef(const Plugins::ParamEntry& entry)
{
    ParamDef def;
    def.name = entry.text("name");
    def.s_type = controlTypeOfText(entry.text("type"));
    def.defaultValue = defaultValueOf(def.s_type, entry);
    def.min = entry.value<double>("min", 0.0);
    def.max = entry.value<double>("max", 100.0);
    def.caption = entry.text("caption");
    def.values = entry.text("values");
    def.id = entry.id();
    // The host name comes from the id; for example, id 12 gives "P_12".
    def.hostName = paramNameForId(def.id);
    def.supervise = entry.flag("supervise");
    def.disabled = entry.flag("disabled");
    def.hidden = entry.flag("hidden");
    return def;
}

void readParamDefs(const std::vector<Plugins::ParamEntry>& description, ParamDefs& defs)
{
    std::string group;
    for (const Plugins::ParamEntry& entry : description) {
        ParamDef def = readParamDef(entry);
        // A start group makes its host name the group of the entries that follow, up to an end
        // group. The markers themselves are given no group, and a second start replaces the first.
        if (def.s_type == TypeStartGroup)
            group = def.hostName;
        else if (def.s_type == TypeEndGroup)
            group.clear();
        else
            def.group = group;
        const std::int32_t id = def.id;
        // A repeated id overwrites the earlier definition; entries already in defs under other ids
        // are kept.
        defs[id] = std::move(def);
    }
}

std::vector<std::string> choiceOptions(const std::string& values)
{
    std::vector<std::string> options;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type bar = values.find('|', start);
        // Splits at each bar and keeps empty pieces: "a||b" gives a, empty, b, and an empty string
        // gives one empty option.
        options.push_back(values.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return options;
        start = bar + 1;
    }
}

int defaultChoice(const ParamDef& def)
{
    const int last = static_cast<int>(choiceOptions(def.values).size()) - 1;
    // The list always has at least one option, so last is 0 or more. For example, three options
    // with index 5 give 2, and index -1 gives 0.
    return std::clamp(def.defaultValue.index, 0, last);
}

}  // namespace Pentimor::OFX
