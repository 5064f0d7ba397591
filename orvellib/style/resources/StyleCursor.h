#pragma once

#include <QCursor>
#include <QSize>

namespace Orvel::Style {

// A cursor from the image ":/cursors/" + name with the hot spot (hotX, hotY).
// Without a size (a negative side) the image follows the style scale; a
// missing image gives the arrow cursor.
QCursor styleCursor(const char* name, int hotX, int hotY, QSize size);

}  // namespace Orvel::Style
