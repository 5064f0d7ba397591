#pragma once

#include "service/Preset.h"

#include <QString>

namespace Pentimor {

// Reads an XML preset file (a PresetList of Preset elements holding Param
// elements) and returns the presets it could read, sorted by name (by UTF-8
// bytes). A file that cannot be opened gives an empty list; an XML error keeps
// the presets read before it and writes one critical log line.
PresetVector load_presets(const QString& path);

}  // namespace Pentimor
