/*
 * Paints a two-handle range slider from a StyleOptionRangeSlider at three levels: classic, modern
 * and dark shadow. Each entry point casts the option and returns true without drawing when the
 * cast fails. Otherwise it guards the painter state and paints in a fixed order: track, then the
 * middle between the handles, then both handles, so the handles cover the middle's ends. Handle
 * edges come from the option's rangeStart and rangeEnd, less each handle's own offset. The
 * middle's columns run from rangeStart to rangeEnd - 1. The classic level draws framed grip boxes,
 * and the modern levels draw half-ellipses that bulge outward.
 */
#include "orvellib/style/complex/OwnComplexControls.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace Orvel::Style::Complex {
namespace {

using Id = ExtendedColorId;

// The handles' left edges: the first handle's includes one extra pixel
// under a modern application style.
int firstHandleX(const StyleOptionRangeSlider& o)
{
    // Example: rect.left 10, rangeStart 40, firstHandleOffset 5 gives 45, or 46 under a modern
    // style.
    return o.rect.left() + o.rangeStart + (isModernStyle() ? 1 : 0) - o.firstHandleOffset;
}

// Unlike the first handle, this always adds one pixel. Example: left 10, rangeEnd 100,
// secondHandleOffset 5 gives 106.
int secondHandleX(const StyleOptionRangeSlider& o)
{
    return o.rect.left() + o.rangeEnd - o.secondHandleOffset + 1;
}

// Only the colour's alpha is checked, not the brush style. An option brush with alpha 0 is
// replaced by a style colour.
bool transparent(const QBrush& brush)
{
    return brush.color().alpha() == 0;
}

// The middle's colour when no brush of its own is given, lighter while the
// pointer is over it and lighter still while it is pressed.
QColor middleAreaColor(const StyleOptionRangeSlider& o)
{
    // The palette's Dark colour is passed as the fallback for the extended middle-area colour.
    const QColor area = DrawContext::appExt(Id::DualSliderMiddleArea, o.palette.color(QPalette::Dark));
    if (!o.middleHovered)
        return area;
    // lighter(120) brightens by 20 percent while hovered, and lighter(130) by 30 percent while
    // also pressed.
    return area.lighter(o.middlePressed ? 130 : 120);
}

QBrush modernMiddleBrush(const StyleOptionRangeSlider& o)
{
    return transparent(o.middleBrush) ? QBrush(middleAreaColor(o)) : o.middleBrush;
}

// The columns the middle covers between the two handles.
QRect middleColumns(const StyleOptionRangeSlider& o, int top, int bottom)
{
    // A QRect built from two corners includes both, hence rangeEnd - 1. Example: left 0, start 40,
    // end 100 covers columns 40 to 99, which is 60 wide.
    return QRect(QPoint(o.rect.left() + o.rangeStart, top), QPoint(o.rect.left() + o.rangeEnd - 1, bottom));
}

// The classic handle: a framed box with three grip lines.
void drawGripBox(QPainter* painter, const QPalette& palette, const QRect& r, bool enabled, bool hovered,
                 bool pressed)
{
    const QColor frame = DrawContext::appExt(Id::SliderFrame, palette.color(QPalette::Active, QPalette::Mid));
    QColor fill = palette.color(QPalette::Button).lighter(enabled ? 120 : 105);
    if (enabled && hovered)
        fill = fill.lighter(pressed ? 120 : 110);
    // At scale 1.5, d = 3 is the gap between grip lines and e = int(0.75) = 0 is the extra
    // vertical inset.
    const double s = styleScale();
    const int d = int(2 * s);
    const int e = int(0.5 * s);
    // The centre column. Example: left 10, right 25 gives (10 + 24) / 2 + 1 = 18.
    const int cx = (r.left() + r.right() - 1) / 2 + 1;
    painter->setPen(frame);
    painter->setBrush(fill);
    // The outline stops one pixel short of the right and bottom edges so the pen stays inside r.
    painter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    painter->setPen(palette.color(QPalette::Active, QPalette::Midlight));
    const int top = r.top() + e + 1;
    const int bottom = r.bottom() - 1 - e;
    for (const int x : {cx, cx + d, cx - d})
        painter->drawLine(x, top, x, bottom);
}

// The modern handle: the left or right half of the ellipse in the rectangle,
// closed through its centre.
void drawHalfCircle(QPainter* painter, const QRect& r, bool leftHalf)
{
    painter->setPen(DrawContext::appExt(Id::SliderHandleFrameColor, QColor()));
    const QBrush brush(DrawContext::appExt(Id::SliderHandleColor, QColor()));
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The path starts at the centre, so a straight edge runs from there to the arc's start, and
    // closeSubpath returns to the centre. The result is a D shape.
    QPainterPath path(QPointF(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0));
    // Angle 90 is the top. A positive sweep runs counter-clockwise through 180 (the left side),
    // and a negative sweep runs through the right side.
    path.arcTo(QRectF(r), 90, leftHalf ? 180 : -180);
    path.closeSubpath();
    // The fill comes first so the stroked outline lies over it.
    painter->fillPath(path, brush);
    painter->strokePath(path, painter->pen());
}

void drawHalfCircleHandles(QPainter* painter, const StyleOptionRangeSlider& o)
{
    const QRect& r = o.rect;
    // The first handle gets the left half and the second the right half, so each bulges away from
    // the range.
    drawHalfCircle(painter, QRect(firstHandleX(o), r.top(), o.handleWidth, r.height()), true);
    drawHalfCircle(painter, QRect(secondHandleX(o), r.top(), o.handleWidth, r.height()), false);
}

// The track's thickness on the modern levels.
int trackThickness(const DrawContext& c, const StyleOptionRangeSlider& o)
{
    // The style metric is scaled and then truncated to whole pixels.
    return int(c.style->scaled(c.style->pixelMetric(PM_SliderTrackThickness, &o, c.widget)));
}

}  // namespace

bool classicRangeSlider(const DrawContext& c)
{
    const auto* o = ownOptionCast<StyleOptionRangeSlider>(c.option);
    if (!o)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = o->rect;
    const int g = o->grooveInset;
    c.painter->setPen(o->palette.color(QPalette::Midlight));
    c.painter->setBrush(o->palette.brush(QPalette::Button));
    // The groove is inset by g at top and bottom, and shrunk by one pixel on the right and bottom
    // for the pen.
    c.painter->drawRect(QRect(QPoint(r.left(), r.top() + g), QPoint(r.right() - 1, r.bottom() - g - 1)));
    // The middle fill sits one pixel inside the groove frame and is shifted down by
    // verticalOffset.
    c.painter->fillRect(
        middleColumns(*o, r.top() + g + o->verticalOffset + 1, r.bottom() - g + o->verticalOffset - 1),
        middleAreaColor(*o));
    // The widget's enabled state wins when a widget is given; otherwise the option's State_Enabled
    // is used.
    const bool enabled = c.widget ? c.widget->isEnabled() : o->state.testFlag(QStyle::State_Enabled);
    // The row count is inclusive. Example: top 0, bottom 19, g 4 gives 15 - 4 + 1 = 12.
    const int height = r.bottom() - g - (r.top() + g) + 1;
    drawGripBox(c.painter, o->palette, QRect(firstHandleX(*o), r.top() + g, o->handleWidth, height), enabled,
                o->firstHovered, o->firstPressed);
    drawGripBox(c.painter, o->palette, QRect(secondHandleX(*o), r.top() + g, o->handleWidth, height), enabled,
                o->secondHovered, o->secondPressed);
    return true;
}

bool modernRangeSlider(const DrawContext& c)
{
    const auto* o = ownOptionCast<StyleOptionRangeSlider>(c.option);
    if (!o)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = o->rect;
    const int it = trackThickness(c, *o);
    // The track is centred vertically. Example: height 20 and thickness 4 put it 8 pixels below
    // the top.
    const QRect track(r.left(), r.top() + (r.height() - it) / 2, r.width(), it);
    // The default track is the WindowBase extended colour darkened to 1/1.2 of its brightness.
    const QBrush trackBrush = transparent(o->trackBrush) ? QBrush(c.ext(Id::WindowBase, QColor()).darker(120))
                                                         : o->trackBrush;
    c.painter->fillRect(track, trackBrush);
    // The middle covers exactly the track's rows, top to bottom inclusive.
    c.painter->fillRect(middleColumns(*o, track.top(), track.bottom()), modernMiddleBrush(*o));
    drawHalfCircleHandles(c.painter, *o);
    return true;
}

bool darkShadowRangeSlider(const DrawContext& c)
{
    const auto* o = ownOptionCast<StyleOptionRangeSlider>(c.option);
    if (!o)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = o->rect;
    const int th = c.style->pixelMetric(QStyle::PM_SliderThickness, o, c.widget);
    const int it = trackThickness(c, *o);
    // This centres on PM_SliderThickness instead of the rect height. The halving is integer
    // division, so th 20 and it 4 give top + 7.
    const double top = r.top() + (th - it) / 2 - 1;
    const int radius = qRound(3 * styleScale());
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    c.painter->setPen(o->palette.color(QPalette::Active, QPalette::Midlight));
    c.painter->setBrush(transparent(o->trackBrush) ? QBrush(c.ext(Id::SliderRightColor, QColor()))
                                                   : o->trackBrush);
    // The track and the middle are both it + 1 high, with corners rounded by 3 scaled pixels.
    c.painter->drawRoundedRect(QRectF(r.left(), top, r.width(), it + 1), radius, radius);
    c.painter->setBrush(modernMiddleBrush(*o));
    c.painter->drawRoundedRect(QRectF(r.left() + o->rangeStart, top, o->rangeEnd - o->rangeStart, it + 1), radius,
                               radius);
    // The handles are drawn last so they cover the rounded ends of the middle.
    drawHalfCircleHandles(c.painter, *o);
    return true;
}

}  // namespace Orvel::Style::Complex
