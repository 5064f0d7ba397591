#pragma once

#include <QRect>

class QBrush;
class QPainter;
class QPalette;

namespace Orvel::Style {

// A frame panel like Qt's shaded panel, with rounded corners when radius is
// not 0. shadow takes QFrame's Plain, Raised and Sunken values; fill may be
// null. With radius 0 it is exactly Qt's plain rectangle or shaded panel.
void qDrawStylePanel(QPainter* painter, const QRect& rect, const QPalette& palette, int shadow, int lineWidth,
                     const QBrush* fill, double radius);

}  // namespace Orvel::Style
