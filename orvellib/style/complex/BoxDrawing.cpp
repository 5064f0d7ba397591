/*
 * Paints and measures what spin and combo boxes share, taking every colour from the option's
 * palette; the helpers keep no state.
 */
#include "orvellib/style/complex/BoxDrawing.h"

#include "orvellib/style/support/DrawContext.h"

#include <QPainter>
#include <QPalette>
#include <QStyleOption>

namespace Orvel::Style::BoxDrawing {

void classicFrame(const DrawContext& c)
{
    const QRect& r = c.option->rect;
    c.painter->setPen(c.option->palette.color(QPalette::Active, QPalette::Midlight));
    c.painter->setBrush(c.option->palette.color(QPalette::Base));
    // A one-pixel pen on drawRect covers one pixel past the rectangle's right and bottom, so the
    // shrunk rectangle keeps the outline inside r.
    c.painter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
}

ButtonColors classicButtonColors(const QPalette& palette, bool on, bool hover, bool pressed)
{
    const QColor shade = palette.color(QPalette::Shadow);
    if (!on)
        return {shade.darker(120), palette.color(QPalette::Disabled, QPalette::BrightText)};
    const QColor fill = pressed ? shade.lighter(130) : hover ? shade.lighter(110) : shade;
    QColor arrow = palette.color(QPalette::Active, QPalette::BrightText);
    if (hover)
        arrow = arrow.lighter(pressed ? 130 : 110);
    return {fill, arrow};
}

QRectF strokeRect(const QRect& rect, double pw)
{
    // For pw 2 on a 10 by 10 box at the origin this gives 1, 1, 8 by 8, so the centred stroke ends
    // at the box's edge.
    return QRectF(rect.x() + pw / 2, rect.y() + pw / 2, rect.width() - pw, rect.height() - pw);
}

}  // namespace Orvel::Style::BoxDrawing
