/*
 * Computes scroll-bar sub-control rectangles from plain values for a classic and a modern level.
 * Every rectangle is first built as an inclusive span along the bar by along(), then mirrored for
 * right-to-left layouts. sliderSpan gives the slider's length from scrollBarSliderLength, and its
 * offset from sliderPixelOffset over the travel left once the slider is placed. The two pages meet
 * at the slider's middle, or at the bar's middle when it is disabled.
 */
#include "orvellib/style/complex/ScrollBarGeometry.h"

#include "orvellib/style/complex/SliderRange.h"

#include <algorithm>
#include <cstdint>

namespace Orvel::Style {
namespace {

// A span [from, to] along the bar, with an inset across it, as a rectangle.
QRect along(const ScrollBarLayoutInput& in, int from, int to, int inset = 0)
{
    // from and to are inclusive offsets from the left or top edge. Example: a horizontal rect at
    // (0,0) sized 100x16, from 16, to 83, inset 1 gives x 16 to 83 and y 1 to 14.
    const QRect& r = in.rect;
    if (in.orientation == Qt::Horizontal)
        return QRect(QPoint(r.left() + from, r.top() + inset), QPoint(r.left() + to, r.bottom() - inset));
    return QRect(QPoint(r.left() + inset, r.top() + from), QPoint(r.right() - inset, r.top() + to));
}

int lengthOf(const ScrollBarLayoutInput& in)
{
    return in.orientation == Qt::Horizontal ? in.rect.width() : in.rect.height();
}

QRect mirrored(const ScrollBarLayoutInput& in, const QRect& rect)
{
    // Invalid rectangles, such as a disabled slider's empty one, are returned unchanged so they
    // stay invalid.
    return rect.isValid() ? QStyle::visualRect(in.direction, in.rect, rect) : rect;
}

struct SliderSpan {
    int length;
    int position;
};

SliderSpan sliderSpan(const ScrollBarLayoutInput& in, int maxLen)
{
    const int length = scrollBarSliderLength(in.minimum, in.maximum, in.pageStep, maxLen, in.sliderMin);
    // The offset is measured over maxLen - length, the travel left after the slider.
    const int position = sliderPixelOffset(in.minimum, in.maximum, in.position, maxLen - length, in.upsideDown);
    return {length, position};
}

}  // namespace

int scrollBarSliderLength(int minimum, int maximum, int pageStep, int maxLen, int sliderMin)
{
    const std::int64_t track = std::max(0, maxLen);
    // With nothing to scroll, the slider fills the whole track.
    if (minimum == maximum)
        return int(track);
    // The range as an unsigned 32-bit difference: a maximum below the minimum
    // wraps to a huge range and so gets the minimum length.
    const std::uint32_t range = std::uint32_t(maximum) - std::uint32_t(minimum);
    std::int64_t length = sliderMin;
    if (range < (std::uint32_t(1) << 30)) {
        const std::int64_t page = std::max(0, pageStep);
        // Example: range 900, page 100, track 200 gives 100 * 200 / 1000 = 20, raised to sliderMin
        // if that is larger. range is at least 1 here, so the divisor is never zero.
        length = page * track / (std::int64_t(range) + page);
        if (length <= sliderMin)
            length = sliderMin;
    }
    // A sliderMin longer than the track is capped at the track's length.
    return int(std::min<std::int64_t>(length, track));
}

std::optional<QRect> classicScrollBarRect(const ScrollBarLayoutInput& in, QStyle::SubControl sub)
{
    const int len = lengthOf(in);
    const int ext = in.extent;
    const int over = in.scrollOver ? 1 : 0;
    // The slider moves only between the two arrow buttons.
    const SliderSpan slider = sliderSpan(in, len - 2 * ext);
    const int start = ext + slider.position;
    const int mid = in.enabled ? start + slider.length / 2 : len / 2;
    switch (sub) {
    case QStyle::SC_ScrollBarAddLine:
        // Example: len 200, ext 16 gives 184 to 199, or 183 to 199 with scrollOver. The add page
        // below ends one pixel earlier to match.
        return mirrored(in, along(in, len - ext - over, len - 1));
    case QStyle::SC_ScrollBarSubLine:
        return mirrored(in, along(in, 0, ext - 1));
    case QStyle::SC_ScrollBarAddPage:
        return mirrored(in, along(in, mid, len - 1 - ext - over));
    case QStyle::SC_ScrollBarSubPage:
        return mirrored(in, along(in, ext, mid - 1));
    case QStyle::SC_ScrollBarSlider:
        if (!in.enabled)
            return QRect();
        return mirrored(in, along(in, start, start + slider.length - 1));
    case QStyle::SC_ScrollBarGroove:
        return mirrored(in, along(in, ext, len - 1 - ext));
    default:
        return std::nullopt;
    }
}

std::optional<QRect> modernScrollBarRect(const ScrollBarLayoutInput& in, QStyle::SubControl sub)
{
    const int len = lengthOf(in);
    const SliderSpan slider = sliderSpan(in, len);
    const int mid = in.enabled ? slider.position + slider.length / 2 : len / 2;
    switch (sub) {
    case QStyle::SC_ScrollBarAddLine:
    case QStyle::SC_ScrollBarSubLine:
    case QStyle::SC_ScrollBarFirst:
    case QStyle::SC_ScrollBarLast:
        // These get empty rectangles, so they have no area on this level.
        return QRect();
    case QStyle::SC_ScrollBarSubPage:
        return mirrored(in, along(in, 0, mid - 1));
    case QStyle::SC_ScrollBarAddPage:
        return mirrored(in, along(in, mid, len - 1));
    case QStyle::SC_ScrollBarSlider:
        if (!in.enabled)
            return QRect();
        // Here the slider runs over the full length and is inset by one pixel across the bar.
        return mirrored(in, along(in, slider.position, slider.position + slider.length - 1, 1));
    case QStyle::SC_ScrollBarGroove:
        return mirrored(in, in.rect);
    default:
        return std::nullopt;
    }
}

}  // namespace Orvel::Style
