#pragma once

#include "plugins/ofx/ParamValue.h"

#include "plugins/common/DescriptionReader.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Pentimor::OFX {

// Control types of the description's "type" texts.
enum ControlType : std::int32_t {
    TypeOther = 0,
    TypeAngle = 1,
    TypeSlider = 2,
    TypeButton = 3,
    TypeStartGroup = 4,
    TypeEndGroup = 5,
    TypeCheckbox = 6,
    TypeCombobox = 7,
    TypeColor = 8,
};

// One parameter as the render application describes it.
struct ParamDef {
    std::string name;      // UTF-8
    std::string hostName;  // the name of the host parameter: paramNameForId(id)
    std::int32_t s_type = TypeOther;
    ParamValue defaultValue;
    double min = 0.0;
    double max = 100.0;
    std::string caption;
    std::string values;
    std::int32_t id = -1;
    bool supervise = false;
    bool disabled = false;
    bool hidden = false;
    // The host name of the group the description places the parameter in:
    // the group start last read before it with no group end between them;
    // "" outside every group and for a group start (groups do not nest).
    std::string group;
};

// The parameters by ascending id.
using ParamDefs = std::map<std::int32_t, ParamDef>;

// "P_" followed by the decimal id.
std::string paramNameForId(std::int32_t id);

// The control type of a description "type" text; TypeOther for any other.
std::int32_t controlTypeOfText(const std::string& text);

// The type's name for log lines ("angle" … "color"); "" for others.
const char* controlTypeName(std::int32_t type);

// Types whose parameters hold a value: angle, slider, checkbox, combobox, colour.
bool holdsValue(std::int32_t type);

// One description entry, with the defaults of absent keys.
ParamDef readParamDef(const Plugins::ParamEntry& entry);

// Every entry of a description, by id (a later entry with the same id
// replaces the earlier one), each with the group it stands in.
void readParamDefs(const std::vector<Plugins::ParamEntry>& description, ParamDefs& defs);

// The options of a combobox: "values" split at every '|' (an empty piece
// stays an option; no '|' gives one option).
std::vector<std::string> choiceOptions(const std::string& values);

// The 0-based default choice of a combobox clamped to its options.
int defaultChoice(const ParamDef& def);

}  // namespace Pentimor::OFX
