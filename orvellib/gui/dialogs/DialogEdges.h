#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace Orvel::GUI {

// Where a press on a frameless dialog's frame resizes it.
enum ResizeZone : int {
    NoResizeZone = 0,
    LeftEdge = 1,
    TopEdge = 2,
    RightEdge = 3,
    BottomEdge = 4,
    TopLeftCorner = 5,
    TopRightCorner = 6,
    BottomLeftCorner = 7,
    BottomRightCorner = 8,
};

// The edges are this deep whatever the scale; corners are round(8 x scale) wide.
constexpr int resizeEdgeDepth = 10;

// The zone under a local point, given the dialog's contents rectangle and the
// style scale; NoResizeZone outside the contents rectangle.
ResizeZone resizeZoneAt(const QPoint& point, const QRect& contents, double scale);
// The mouse cursor shown over a zone.
Qt::CursorShape resizeCursor(ResizeZone zone);

// One resize step: the new geometry for a mouse move of delta in a zone, each
// size kept within minimum and maximum. overshoot receives how far the mouse
// went past the edge that hit a limit (zero when none did).
QRect resizedGeometry(ResizeZone zone, const QRect& geometry, const QSize& minimum, const QSize& maximum,
                      const QPoint& delta, QPoint* overshoot);

}  // namespace Orvel::GUI
