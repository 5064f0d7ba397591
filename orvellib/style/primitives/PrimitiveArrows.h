#pragma once

#include <QPolygon>
#include <QStyle>

namespace Orvel::Style {

struct DrawContext;

namespace Primitives {

// The triangle of an arrow pixmap of the given size: the first two corners
// also carry the shadow line of tool-button arrows.
QPolygon arrowTriangle(QStyle::PrimitiveElement arrow, int size, bool toolButton);

// PE_IndicatorArrowDown, Left, Right and Up: a cached pixmap of the triangle,
// centred in the option's rectangle.
bool arrow(const DrawContext& c, QStyle::PrimitiveElement arrow);

}  // namespace Primitives
}  // namespace Orvel::Style
