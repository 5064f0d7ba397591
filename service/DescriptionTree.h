#pragma once

#include "service/Preset.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace Pentimor {

// Writers of the parameter description tree. Each add* builds one entry and
// appends it to the tree under the key "param" (never replacing one).

// Writes "id", "name" and one key with the value true per set flag bit
// ("disabled", "hidden", "supervise", "force", in that order).
void writeParamEntry(boost::property_tree::ptree& entry, int id, const std::string& name, unsigned flags);

void addSliderParam(boost::property_tree::ptree& tree, int id, const std::string& name, int def, int value,
                    int min, int max, unsigned flags);
void addComboboxParam(boost::property_tree::ptree& tree, int id, const std::string& name, int def, int value,
                      const std::string& values, unsigned flags);
void addStartGroup(boost::property_tree::ptree& tree, int id, const std::string& name);
void addEndGroup(boost::property_tree::ptree& tree, int id);

// The description of all 27 parameters in table order, the preset selector
// offering "Custom" and the given presets.
boost::property_tree::ptree describeParameters(const PresetVector& presets);

}  // namespace Pentimor
