#pragma once

#include "service/Preset.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Pentimor {

// The change tree answering an edit of parameter `changedId` (-1 when the
// plug-in cannot name one), given all current values: choosing a preset forces
// its 20 values; Deformation amount enables or disables its two
// sub-parameters; otherwise the preset selector follows the sliders.
boost::property_tree::ptree answerParamChange(int changedId, const boost::property_tree::ptree& values,
                                              const PresetVector& presets);

// The same for a whole M2S_ParamChanged payload (12-byte header with the
// changed id, then the values text); a payload under 12 bytes or with a values
// text longer than kMaxValuesTextLength gets an empty tree.
boost::property_tree::ptree answerParamChangedPayload(const char* payload, std::size_t size,
                                                      const PresetVector& presets);

// The change tree answering M2S_UpdateUI: the deformation sub-parameters'
// enabled state only.
boost::property_tree::ptree answerUpdateUI(const boost::property_tree::ptree& values);

// Preset matching: sets the selector (id 27) in `changes` to the first preset
// whose settings equal the values' sliders, or to "Custom" when none does,
// unless the selector already names a preset that still matches.
void matchPreset(boost::property_tree::ptree& changes, const boost::property_tree::ptree& values,
                 const PresetVector& presets);

}  // namespace Pentimor
