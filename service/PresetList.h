#pragma once

#include "service/Preset.h"

#include <QString>

#include <string>

namespace Pentimor {

// Resource path of the built-in presets.
extern const char* const kBuiltinPresetsPath;

// Builds the preset list from a preset file: "Default" (translated in the
// context "Preset", product tag empty, default values) first, then the file's
// presets sorted by name.
PresetVector buildPresetList(const QString& path);

// The process-wide preset list, built once from the built-in presets on the
// first call (thread-safe) and kept until the process ends.
const PresetVector& presetList();

// The item text of the preset selector: "Custom" (context "Preset") followed by
// '|' and each preset's name translated in the context "CTX:PresetsPentimorVideo".
std::string presetComboItems(const PresetVector& presets);

}  // namespace Pentimor
