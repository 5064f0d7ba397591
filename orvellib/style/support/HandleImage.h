#pragma once

#include <QImage>

class QColor;

namespace Orvel::Style {

// A handle image from the style's resources, else from the classic folder;
// null when neither holds it.
QImage handleImage(const char* name);

// Recolours the handle's three shades from the shadow colour (drawn at alpha
// 170) and the light colour. An image that is not indexed with room for them
// is left as it is.
void recolourHandle(QImage& image, const QColor& shadow, const QColor& light);

}  // namespace Orvel::Style
