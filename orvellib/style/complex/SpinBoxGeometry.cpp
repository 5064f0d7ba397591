/*
 * Works out spin box sub-control rectangles for the classic and modern levels from a
 * SpinBoxLayoutInput. Each rectangle is built left to right, then mirrored through placed for a
 * right-to-left box. Sub-controls that neither level shapes get the whole box.
 */
#include "orvellib/style/complex/SpinBoxGeometry.h"

#include "orvellib/style/support/ScaledValues.h"

namespace Orvel::Style {
namespace {

// Mirrors a logical rectangle once for the box's direction; an empty one
// stays empty.
QRect placed(const SpinBoxLayoutInput& in, const QRect& logical)
{
    if (logical.isNull())
        return logical;
    return QStyle::visualRect(in.direction, in.rect, logical);
}

QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

QRect classicSpinBoxRect(const SpinBoxLayoutInput& in, QStyle::SubControl sub)
{
    const QRect& r = in.rect;
    const int fw = in.frameWidth;
    // Without buttons, the edit field takes the box inside the frame and both step buttons are
    // empty.
    if (!in.buttons) {
        if (sub == QStyle::SC_SpinBoxEditField)
            return placed(in, corners(r.left() + fw, r.top() + fw, r.right() - fw, r.bottom() - fw));
        if (sub == QStyle::SC_SpinBoxUp || sub == QStyle::SC_SpinBoxDown)
            return QRect();
        return r;
    }
    const int bw = Scaled::odd(Scaled::trunc(18, in.scale));
    // The up button takes the upper half, rounded down. A height of 25 gives h2 of 12: rows 0 to
    // 11 go up and rows 12 to 24 go down.
    const int h2 = r.height() / 2;
    switch (sub) {
    case QStyle::SC_SpinBoxUp:
        return placed(in, corners(r.right() - bw + 1, r.top(), r.right(), r.top() + h2 - 1));
    case QStyle::SC_SpinBoxDown:
        return placed(in, corners(r.right() - bw + 1, r.top() + h2, r.right(), r.bottom()));
    case QStyle::SC_SpinBoxEditField:
        // Ends one column before the buttons, which start at right − bw + 1.
        return placed(in, corners(r.left() + fw, r.top() + fw, r.right() - bw, r.bottom() - fw));
    default:
        return r;
    }
}

QRect modernSpinBoxRect(const SpinBoxLayoutInput& in, QStyle::SubControl sub)
{
    const QRect& r = in.rect;
    const int fw = in.frameWidth;
    const int w = Scaled::trunc(16, in.scale);
    switch (sub) {
    case QStyle::SC_SpinBoxUp:
        return QRect();
    case QStyle::SC_SpinBoxDown:
        // The square is placed from the box's origin, not from its corner,
        // and may reach past the box's right edge.
        return in.downArrow ? placed(in, QRect(r.width() - w - fw + 1, fw - 2, r.height(), r.height())) : QRect();
    case QStyle::SC_SpinBoxEditField:
        if (in.downArrow)
            return placed(in, corners(r.left() + fw + 6, r.top() + fw - 2, r.right() - w - fw, r.bottom() - fw));
        return placed(in, corners(r.left() + fw, r.top() + fw - 2, r.right() - fw, r.bottom() - fw));
    default:
        return r;
    }
}

}  // namespace Orvel::Style
