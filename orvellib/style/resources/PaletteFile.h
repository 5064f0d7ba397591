#pragma once

#include "orvellib/style/resources/PaletteReader.h"

#include <QPalette>
#include <QString>

namespace Orvel::Style {

// Load a style's "Standard.palette" or "Extended.palette" file. A file that
// cannot be opened or parsed gives a default-constructed palette or an empty
// map, and a debug message in the "default" category names the file.
QPalette loadStandardPaletteFile(const QString& path);
ExtendedColorMap loadExtendedPaletteFile(const QString& path);

}  // namespace Orvel::Style
