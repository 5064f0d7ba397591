/*
 * Computes combo-box sub-control rectangles for the classic and modern levels from the box
 * rectangle, frame width and scale. Each rectangle is mirrored through QStyle::visualRect for
 * right-to-left boxes. An empty result leaves that sub-control to the caller.
 */
#include "orvellib/style/complex/ComboBoxGeometry.h"

#include "orvellib/style/support/ScaledValues.h"

namespace Orvel::Style {
namespace {

QRect placed(const ComboBoxLayoutInput& in, int left, int top, int right, int bottom)
{
    return QStyle::visualRect(in.direction, in.rect, QRect(QPoint(left, top), QPoint(right, bottom)));
}

}  // namespace

std::optional<QRect> classicComboBoxRect(const ComboBoxLayoutInput& in, QStyle::SubControl sub)
{
    const QRect& r = in.rect;
    const int fw = in.frameWidth;
    const int aw = Scaled::odd(Scaled::trunc(19, in.scale));
    switch (sub) {
    case QStyle::SC_ComboBoxArrow:
        // Runs from r.right() - aw + 1 through r.right(), exactly aw pixels; the edit field ends
        // fw pixels short of it.
        return placed(in, r.right() - aw + 1, r.top(), r.right(), r.bottom());
    case QStyle::SC_ComboBoxEditField:
        return placed(in, r.left() + fw, r.top() + fw, r.right() - fw - aw, r.bottom() - fw);
    default:
        return std::nullopt;
    }
}

std::optional<QRect> modernComboBoxRect(const ComboBoxLayoutInput& in, QStyle::SubControl sub)
{
    const QRect& r = in.rect;
    const int fw = in.frameWidth;
    const int a = Scaled::roundAway(16 * in.scale);
    const int s1 = Scaled::roundAway(in.scale);
    switch (sub) {
    case QStyle::SC_ComboBoxArrow:
        // At scale 1.0, a is 16 and s1 is 1, so on a 100-pixel box starting at x 0 the arrow runs
        // from x 83 to 98.
        return placed(in, r.right() - a, r.top() + s1, r.right() - 1, r.bottom() - s1);
    case QStyle::SC_ComboBoxEditField:
        return placed(in, r.left() + fw, r.top() + fw, r.right() - a, r.bottom() - fw);
    case QStyle::SC_ComboBoxFrame:
        return r;
    default:
        return std::nullopt;
    }
}

}  // namespace Orvel::Style
