/*
 * Turns a SliderLayoutInput into a slider's groove and handle rectangles, once for the classic
 * level and once for the modern one. Both place the handle along the slider at the offset
 * sliderPixelOffset gives for the position within the handle's travel. Any other sub-control gets
 * nullopt.
 */
#include "orvellib/style/complex/SliderGeometry.h"

#include "orvellib/style/complex/SliderRange.h"

namespace Orvel::Style {
namespace {

QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int handlePosition(const SliderLayoutInput& in)
{
    return sliderPixelOffset(in.minimum, in.maximum, in.position, in.available, in.upsideDown);
}

}  // namespace

std::optional<QRect> classicSliderRect(const SliderLayoutInput& in, QStyle::SubControl sub)
{
    if (sub != QStyle::SC_SliderGroove && sub != QStyle::SC_SliderHandle)
        return std::nullopt;
    const QRect& r = in.rect;
    const bool horizontal = in.orientation == Qt::Horizontal;
    // Room on each side between the handle's thickness and the groove's. A thickness of 20 and a
    // control thickness of 6 give 7.
    const int half = (in.thickness - in.controlThickness) / 2;
    const int extra = horizontal ? r.height() - in.natural.height() : r.width() - in.natural.width();
    // The slider is centred across only when its rectangle is at least two pixels thicker than its
    // natural size. 30 against 20 moves it by 5; a surplus of 1, or a shortfall, moves it by 0.
    const int centring = extra >= 2 ? extra / 2 : 0;
    const int left = horizontal ? r.left() : r.left() + centring;
    const int top = horizontal ? r.top() + centring : r.top();
    const int tickRoom = in.ticksAbove ? in.tickOffset : 0;
    if (sub == QStyle::SC_SliderGroove) {
        const int m = tickRoom != 0 ? tickRoom : half;
        return horizontal ? edges(left, top + m, r.right(), top + m + in.controlThickness - 1)
                          : edges(left + m, top, left + m + in.controlThickness - 1, r.bottom());
    }
    const int p = handlePosition(in);
    // Lines the handle's middle up with the groove's. With a tick offset of 8, half of 7 and the
    // sizes above, the groove covers rows 8 to 13 and the handle rows 1 to 20, both centred on
    // 10.5.
    const int o = tickRoom > 0 ? tickRoom - half : tickRoom;
    return horizontal ? edges(left + p, top + o, left + p + in.length - 1, top + o + in.thickness - 1)
                      : edges(left + o, top + p, left + o + in.thickness - 1, top + p + in.length - 1);
}

std::optional<QRect> modernSliderRect(const SliderLayoutInput& in, QStyle::SubControl sub)
{
    const QRect& r = in.rect;
    const bool horizontal = in.orientation == Qt::Horizontal;
    if (sub == QStyle::SC_SliderGroove)
        return horizontal ? edges(r.left(), r.top(), r.right(), r.top() + in.thickness - 1)
                          : edges(r.left(), r.top(), r.left() + in.thickness - 1, r.bottom());
    if (sub != QStyle::SC_SliderHandle)
        return std::nullopt;
    const int p = handlePosition(in);
    const int half = (in.thickness - in.controlThickness) / 2;
    const QPoint topLeft = horizontal ? QPoint(r.left() + p, r.top() + half)
                                      : QPoint(r.left() + half, r.top() + p);
    return QRect(topLeft, QSize(in.controlThickness, in.controlThickness));
}

}  // namespace Orvel::Style
