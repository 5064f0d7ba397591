#pragma once

#include <QLine>
#include <QMargins>
#include <QRect>
#include <QVector>

namespace Orvel::Style {

class StyleOptionDockAreaSeparators;

// The look the lines are computed for: the classic level, or the modern
// levels, which draw fewer lines.
enum class DockLook { Classic, Modern };

// The separator lines between a main window's dock areas: for each row of
// the first list, the lines of the row's items on all four sides. Items that
// are not shown main-window items draw nothing; an item without a widget has
// no margins.
QVector<QLine> dockSeparatorLines(const StyleOptionDockAreaSeparators& option, DockLook look);

// The frame lines of one dock area of the given size (from 0 to right and
// bottom) by its side (a Qt::DockWidgetArea) and its margins; the modern look
// also underlines a valid title rectangle.
QVector<QLine> dockAreaFrameLines(int right, int bottom, int area, const QMargins& margins, const QRect& titleRect,
                                  DockLook look);

}  // namespace Orvel::Style
