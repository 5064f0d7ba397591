/*
 * Draws the keyboard-focus outline as an antialiased rounded rectangle inset by one pixel, saving
 * the painter's opacity and antialiasing first and putting them back by hand afterwards.
 */
#include "orvellib/style/complex/FocusFrame.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StylePens.h"

#include <QPainter>
#include <QStyleOption>

namespace Orvel::Style {

void drawFocusFrame(const OrvelStyle* style, const QStyleOption* option, QPainter* painter)
{
    if (!option->state.testFlag(QStyle::State_HasFocus))
        return;
    const PainterStateGuard guard(painter, false);
    // Saved here and restored at the end because both are changed below.
    const qreal opacity = painter->opacity();
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    const DrawContext c(style, option, painter, nullptr);
    painter->setOpacity(0.7);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(stylePen(c.ext(ExtendedColorId::OnKeyBoardFocusColor, QColor()), 2.0));
    painter->setBrush(Qt::NoBrush);
    const QRect& r = option->rect;
    const double radius = style->scaled(4);
    // The one-pixel inset keeps the 2-pixel pen, which is centred on the path, inside the option
    // rectangle. A 20x10 rectangle at the origin draws QRectF(1,1,18,8).
    painter->drawRoundedRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2), radius, radius);
    painter->setOpacity(opacity);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

}  // namespace Orvel::Style
