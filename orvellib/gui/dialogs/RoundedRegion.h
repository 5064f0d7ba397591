#pragma once

#include <QRect>
#include <QRegion>

namespace Orvel::GUI {

// The region of the rounded rectangle (radius 9 x style scale) inside rect,
// in a mask's coordinates (callers pass a rectangle at the origin); empty for
// an invalid rectangle.
QRegion roundedRegion(const QRect& rect);

}  // namespace Orvel::GUI
