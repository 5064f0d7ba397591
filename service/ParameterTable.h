#pragma once

#include <array>
#include <string>

namespace Pentimor {

enum class ParamType { Slider, Combobox, StartGroup, EndGroup };

// One parameter of the effect as the description tree lists it. Groups and
// the preset selector carry no range; group closers carry no name.
struct ParameterInfo {
    int id;
    const char* sourceName;  // untranslated display name; nullptr for a group closer
    ParamType type;
    int min;
    int max;
    int def;
    unsigned flags;
};

constexpr std::size_t kParameterCount = 27;

// The 27 parameters in the order of the description tree, the preset selector first.
const std::array<ParameterInfo, kParameterCount>& parameterTable();

// The display name of a parameter in UTF-8, translated in the context
// "PentimorVideo". Group closers and unknown ids give an empty string.
std::string parameterName(int id);

}  // namespace Pentimor
