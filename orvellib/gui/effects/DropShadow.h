#pragma once

class QPainter;
class QRect;

namespace Orvel::GUI {

// The hook where the styles would paint a control's drop shadow (they call it
// with opacity 0.3). This library paints none: returns false.
bool paintDropShadow(QPainter* painter, const QRect& rect, int size, int blur, double opacity);

}  // namespace Orvel::GUI
