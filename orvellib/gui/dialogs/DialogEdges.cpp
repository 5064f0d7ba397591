/*
 * Finds the resize zone of a window's contents that a point lies in, picks the matching cursor,
 * and computes the geometry after a drag. resizeZoneAt tests edge strips and corner squares whose
 * corner size grows with the UI scale. resizedGeometry moves the near or far edge of each axis
 * within the minimum and maximum sizes and reports through overshoot how far the drag went past a
 * limit.
 */
#include "orvellib/gui/dialogs/DialogEdges.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvel::GUI {

ResizeZone resizeZoneAt(const QPoint& point, const QRect& contents, double scale)
{
    if (!contents.contains(point))
        return NoResizeZone;
    // The corner size: 8 pixels at scale 1 and 12 at scale 1.5; the edge strips are
    // resizeEdgeDepth deep and run between the corners.
    const int m = int(std::lround(8 * scale));
    const int e = resizeEdgeDepth;
    const int l = contents.left();
    const int t = contents.top();
    const int w = contents.width();
    const int h = contents.height();
    const std::array<std::pair<QRect, ResizeZone>, 8> zones = {{
        {QRect(l, t + m, e, h - 2 * m), LeftEdge},
        {QRect(l + m, t, w - 2 * m, e), TopEdge},
        {QRect(w - e, t + m, w, h - 2 * m), RightEdge},
        {QRect(l + m, h - e, w - 2 * m, h), BottomEdge},
        {QRect(l, t, l + m, t + m), TopLeftCorner},
        {QRect(w - m, t, w, t + m), TopRightCorner},
        {QRect(l, h - m, l + m, h), BottomLeftCorner},
        {QRect(w - m, h - m, w, h), BottomRightCorner},
    }};
    // The edges are tested before the corners and the first match wins; a point inside the
    // contents but in no zone gives NoResizeZone.
    for (const auto& [rect, zone] : zones) {
        if (rect.contains(point))
            return zone;
    }
    return NoResizeZone;
}

Qt::CursorShape resizeCursor(ResizeZone zone)
{
    switch (zone) {
    case LeftEdge:
    case RightEdge:
        return Qt::SizeHorCursor;
    case TopEdge:
    case BottomEdge:
        return Qt::SizeVerCursor;
    case TopLeftCorner:
    case BottomRightCorner:
        return Qt::SizeFDiagCursor;
    case TopRightCorner:
    case BottomLeftCorner:
        return Qt::SizeBDiagCursor;
    case NoResizeZone:
        break;
    }
    return Qt::ArrowCursor;
}

namespace {

struct EdgeStep {
    int position;
    int size;
    int overshoot;
};

// Moving the near edge (left or top) by d: the far edge stays.
EdgeStep moveNearEdge(int position, int size, int low, int high, int d)
{
    // Example: size 100, d 30 and low 80 give a new size of 80, the position moves by 20, and the
    // overshoot is -10.
    const int newSize = std::clamp(size - d, low, high);
    return {position + size - newSize, newSize, size - d - newSize};
}

// Moving the far edge (right or bottom) by d: the position stays.
EdgeStep moveFarEdge(int position, int size, int low, int high, int d)
{
    // Example: size 100, d 150 and high 200 give a new size of 200 and an overshoot of -50.
    const int newSize = std::clamp(size + d, low, high);
    return {position, newSize, newSize - d - size};
}

}  // namespace

QRect resizedGeometry(ResizeZone zone, const QRect& geometry, const QSize& minimum, const QSize& maximum,
                      const QPoint& delta, QPoint* overshoot)
{
    // NoResizeZone sets no flag, so the geometry comes back unchanged with an overshoot of 0 on
    // both axes.
    const bool left = zone == LeftEdge || zone == TopLeftCorner || zone == BottomLeftCorner;
    const bool right = zone == RightEdge || zone == TopRightCorner || zone == BottomRightCorner;
    const bool top = zone == TopEdge || zone == TopLeftCorner || zone == TopRightCorner;
    const bool bottom = zone == BottomEdge || zone == BottomLeftCorner || zone == BottomRightCorner;

    EdgeStep horizontal {geometry.x(), geometry.width(), 0};
    EdgeStep vertical {geometry.y(), geometry.height(), 0};
    if (left)
        horizontal = moveNearEdge(geometry.x(), geometry.width(), minimum.width(), maximum.width(), delta.x());
    if (right)
        horizontal = moveFarEdge(geometry.x(), geometry.width(), minimum.width(), maximum.width(), delta.x());
    if (top)
        vertical = moveNearEdge(geometry.y(), geometry.height(), minimum.height(), maximum.height(), delta.y());
    if (bottom)
        vertical = moveFarEdge(geometry.y(), geometry.height(), minimum.height(), maximum.height(), delta.y());
    // overshoot is optional and is written only when a pointer is given.
    if (overshoot)
        *overshoot = QPoint(horizontal.overshoot, vertical.overshoot);
    return QRect(horizontal.position, vertical.position, horizontal.size, vertical.size);
}

}  // namespace Orvel::GUI
