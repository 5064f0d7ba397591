/*
 * Draws scroll bar pieces: the classic arrow buttons, page areas and grip-lined slider, plus a
 * rounded slider used by the modern and dark-shadow looks. The ScrollMini and ScrollMidi shapes
 * shrink the arrows and the grip insets. Hovering lightens the slider and arrow colours, and
 * lightens them more when the piece is also pressed or on. Each drawer restores the painter
 * through a PainterStateGuard and declines options that are not slider options.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace Orvel::Style::Controls {
namespace {

using Id = ExtendedColorId;

bool lightensOnHover(const QStyleOption& o)
{
    return o.state.testFlag(QStyle::State_MouseOver);
}

// Passed to QColor::lighter: 120 brightens by 20% while pressed or on, and 110 brightens by 10% on
// hover alone.
int hoverFactor(const QStyleOption& o)
{
    return o.state.testFlag(QStyle::State_Sunken) || o.state.testFlag(QStyle::State_On) ? 120 : 110;
}

QColor activeMidlight(const QStyleOption& o)
{
    return o.palette.color(QPalette::Active, QPalette::Midlight);
}

}  // namespace

// In left-to-right layouts the sub-line button is the start button, and in right-to-left layouts
// the add-line button is.
bool isStartButton(QStyle::ControlElement element, Qt::LayoutDirection direction)
{
    return (element == QStyle::CE_ScrollBarSubLine) == (direction == Qt::LeftToRight);
}

bool classicScrollBarButton(const DrawContext& c, QStyle::ControlElement element)
{
    const auto* bar = optionCast<QStyleOptionSlider>(c.option, 1);
    if (!bar)
        return false;
    const PainterStateGuard guard(c.painter, false);
    const QString shape = c.shape();
    const bool over = shape == QLatin1String(Shape::ScrollOver);
    // Hover lightening applies only to enabled bars, so a disabled bar's arrow keeps its base
    // colour.
    QColor arrow = c.ext(Id::SliderArrow, bar->palette.color(QPalette::BrightText));
    if (bar->state.testFlag(QStyle::State_Enabled) && lightensOnHover(*bar))
        arrow = arrow.lighter(hoverFactor(*bar));
    const bool start = isStartButton(element, bar->direction);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRect& o = bar->rect;
    QRect r = o;
    // Each rectangle is trimmed so its border overlaps the neighbouring piece. The end button in
    // the ScrollOver shape gives up one more pixel at its outer edge, where a Window-coloured line
    // is drawn instead.
    if (horizontal && start)
        r.setBottom(r.bottom() - 1);
    else if (horizontal)
        r.adjust(-1, 0, over ? -2 : -1, -1);
    else if (start)
        r.setRight(r.right() - 1);
    else
        r.adjust(0, -1, -1, over ? -2 : -1);
    QPainter* p = c.painter;
    if (!start && over) {
        p->setPen(QPen(bar->palette.brush(QPalette::Window), 1));
        if (horizontal)
            p->drawLine(o.topRight(), o.bottomRight());
        else
            p->drawLine(o.bottomLeft(), o.bottomRight());
    }
    p->setPen(activeMidlight(*bar));
    p->setBrush(bar->palette.color(QPalette::Window));
    // The clip keeps the one-pixel overhang toward the neighbour from painting outside the button.
    p->setClipRect(o, Qt::IntersectClip);
    p->drawRect(r);
    const bool mini = shape == QLatin1String(Shape::ScrollMini);
    const bool midi = shape == QLatin1String(Shape::ScrollMidi);
    // The arrow's line count is 2, 3 or 4 times the scale, truncated. Example: a normal shape at
    // scale 1.5 gives 6. At small scales the count can reach 0, and then no arrow is drawn.
    const int count = Scaled::trunc((mini ? 2 : midi ? 3 : 4) * c.scale);
    const int offset = Scaled::trunc((mini ? 1 : 2) * c.scale);
    if (count < 1)
        return true;
    const int direction = horizontal ? (start ? SteppedLeft : SteppedRight) : (start ? SteppedUp : SteppedDown);
    p->setPen(arrow);
    drawSteppedLines(p, (o.left() + o.right()) / 2, (o.top() + o.bottom()) / 2, count, offset, direction);
    return true;
}

bool scrollBarPage(const DrawContext& c)
{
    const auto* bar = optionCast<QStyleOptionSlider>(c.option, 1);
    if (!bar)
        return false;
    const PainterStateGuard guard(c.painter, false);
    c.painter->setPen(activeMidlight(*bar));
    c.painter->setBrush(bar->palette.color(QPalette::Window));
    c.painter->setClipRect(bar->rect, Qt::IntersectClip);
    // The rectangle is pushed one pixel back along the bar so its border merges with the previous
    // piece, and the clip trims what falls outside.
    if (bar->orientation == Qt::Horizontal)
        c.painter->drawRect(bar->rect.adjusted(-1, 0, 0, -1));
    else
        c.painter->drawRect(bar->rect.adjusted(0, -1, -1, 0));
    return true;
}

bool classicScrollBarSlider(const DrawContext& c)
{
    const auto* bar = optionCast<QStyleOptionSlider>(c.option, 1);
    if (!bar)
        return false;
    const QRect& o = c.option->rect;
    // An inverted, empty rectangle counts as handled without drawing anything.
    if (o.right() < o.left() || o.bottom() < o.top())
        return true;
    const PainterStateGuard guard(c.painter, false);
    const QString shape = c.shape();
    QColor fill = bar->palette.color(QPalette::Button);
    if (lightensOnHover(*bar))
        fill = fill.lighter(hoverFactor(*bar));
    QPainter* p = c.painter;
    p->setPen(c.ext(Id::SliderFrame, bar->palette.color(QPalette::Active, QPalette::Mid)));
    p->setBrush(fill);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    p->drawRect(horizontal ? o.adjusted(0, 1, -1, -2) : o.adjusted(1, 0, -2, -1));
    p->setPen(activeMidlight(*bar));
    // Three grip lines sit g apart around the centre. The inset e is 0 for ScrollMini, one scale
    // step for ScrollMidi and two otherwise, and larger insets give shorter lines.
    const int g = Scaled::trunc(2, c.scale);
    const int e = shape == QLatin1String(Shape::ScrollMini) ? 0
        : shape == QLatin1String(Shape::ScrollMidi)         ? Scaled::trunc(c.scale)
                                                            : Scaled::trunc(2, c.scale);
    if (horizontal) {
        // Example: left 10 and right 29 give (38) / 2 + 1 = 20.
        const int centre = (o.left() + o.right() - 1) / 2 + 1;
        for (const int x : {centre - g, centre, centre + g})
            p->drawLine(x, o.top() + e + 2, x, o.bottom() - e - 2);
    } else {
        const int centre = (o.top() + o.bottom() - 1) / 2 + 1;
        for (const int y : {centre - g, centre, centre + g})
            p->drawLine(o.left() + e + 2, y, o.right() - e - 2, y);
    }
    return true;
}

// The half-pixel offsets put a one-pixel antialiased border on pixel centres. The no-border values
// are 0 or 1 and widen the rectangle toward that side. Example: horizontal without dark shadow,
// with o spanning x 0..99 and y 0..15, gives (2.5, 1.5, 95, 13 + noDown).
QRectF roundedSliderRect(const QRect& o, bool horizontal, bool darkShadow, int noDown, int noLeft, int noRight)
{
    const int x1 = o.left(), y1 = o.top(), x2 = o.right(), y2 = o.bottom();
    if (horizontal) {
        return darkShadow ? QRectF(x1 + 1.5, y1 + 1.5, x2 - x1, y2 - y1 - 2 + noDown)
                          : QRectF(x1 + 2.5, y1 + 1.5, x2 - x1 - 4, y2 - y1 - 2 + noDown);
    }
    return darkShadow ? QRectF(x1 + 1.5 - noLeft, y1 - 0.5, x2 - x1 - 2 + noLeft + noRight, y2 - y1)
                      : QRectF(x1 + 1.5 - noLeft, y1 + 2.5, x2 - x1 - 2 + noLeft + noRight, y2 - y1 - 4);
}

namespace {

bool drawRoundedSlider(const DrawContext& c, bool darkShadow)
{
    const auto* bar = optionCast<QStyleOptionSlider>(c.option, 1);
    if (!bar)
        return false;
    const PainterStateGuard guard(c.painter, true);
    QColor fill = c.ext(Id::ScrollSliderColor, QColor());
    if (lightensOnHover(*bar))
        fill = fill.lighter(hoverFactor(*bar));
    c.painter->setPen(c.ext(Id::SliderFrame, bar->palette.color(QPalette::Active, QPalette::Mid)));
    c.painter->setBrush(fill);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    // Each border flag applies only to its own orientation; for the other orientation false is
    // passed, which widens to 0.
    const QRectF r = roundedSliderRect(bar->rect, horizontal, darkShadow,
                                       horizontal && c.boolProperty(WidgetProperty::noDownBorder),
                                       !horizontal && c.boolProperty(WidgetProperty::noScrollLeftBorder),
                                       !horizontal && c.boolProperty(WidgetProperty::noScrollRightBorder));
    // A bar too small for the insets is handled without drawing.
    if (r.width() <= 0 || r.height() <= 0)
        return true;
    // A radius of half the shorter side gives a pill shape with fully round ends.
    const double radius = std::min(r.width(), r.height()) / 2;
    c.painter->drawRoundedRect(r, radius, radius);
    return true;
}

}  // namespace

bool modernScrollBarSlider(const DrawContext& c)
{
    return drawRoundedSlider(c, false);
}

bool darkShadowScrollBarSlider(const DrawContext& c)
{
    return drawRoundedSlider(c, true);
}

}  // namespace Orvel::Style::Controls
