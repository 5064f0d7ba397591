#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Orvel::GUI {

// The top-left corner of a popup of the given size that wants to open at
// wanted: moved left or up so that it ends at the right or bottom edge of
// the available area when it would pass it.
QPoint menuPopupPosition(QPoint wanted, QSize size, const QRect& available);

}  // namespace Orvel::GUI
