#pragma once

#include "service/ParamSettings.h"

#include <boost/property_tree/ptree.hpp>

#include <optional>

namespace Pentimor {

// Readers of a parameter values tree: the root holds one child per parameter
// with the keys "id" and "value".

// The id of one child: its "id" read as an integer, -1 when missing or not an integer.
int paramIdOf(const boost::property_tree::ptree& child);

// The first child of the root whose id is `id`; nullptr when there is none.
const boost::property_tree::ptree* findParam(const boost::property_tree::ptree& tree, int id);

// A parameter's "value" read as an integer; nullopt when missing or not an integer.
std::optional<int> intValueOf(const boost::property_tree::ptree& param);

// The "value" of parameter `id` read as a float and rounded to the nearest
// integer, halves away from zero; 0 when the value is missing or unreadable.
// A missing parameter gives 0 and the log line "getValue() -- not found id %d".
float getValue(const boost::property_tree::ptree& tree, int id);

// The preset selector's value (id 27) read as an integer; 0 when missing or not
// an integer. A missing selector gives 0 and the line "getIntValue() -- not found id %d".
int getIntValue(const boost::property_tree::ptree& tree);

// Fills all 20 slots from the tree (getValue of each slider, truncated); a
// missing slider yields 0, not its default.
void readParamSettings(ParamSettings& settings, const boost::property_tree::ptree& tree);

}  // namespace Pentimor
