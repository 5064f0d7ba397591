#pragma once

#include "orvellib/style/resources/PaletteReader.h"

#include <QColor>

namespace Orvel::Style {

// The colour the map holds for the id (with its alpha), else the fallback.
QColor lookupExtendedColor(const ExtendedColorMap& map, int id, const QColor& fallback);

// The named colour of the application style when it belongs to the OrvelStyle
// family, else the fallback. Usable from any widget.
QColor extendedColor(int id, const QColor& fallback);

}  // namespace Orvel::Style
