/*
 * Draws the family's custom primitive elements for the classic, modern and dark-shadow levels:
 * view-item bases, news-item panels, tool-button outlines and highlights, and polygon-button
 * arrows. Each checks the option's type first and returns true even when the cast fails, so a
 * wrong option leaves the element undrawn rather than passing it on. Colours come from the
 * extended palette, some through the context's ext and others through the application-wide appExt,
 * with a palette colour as fallback where one is given.
 */
#include "orvellib/style/primitives/PrimitiveCustom.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/ArrowImage.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QPainter>
#include <QPainterPath>

namespace Orvel::Style::Primitives {
namespace {

using Id = ExtendedColorId;

bool enabled(const DrawContext& c)
{
    return c.option->state.testFlag(QStyle::State_Enabled);
}

const QStyleOptionToolButton* toolButtonOption(const DrawContext& c)
{
    return qstyleoption_cast<const QStyleOptionToolButton*>(c.option);
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Fills the rectangle shrunk by one pixel on each side with corners of radius scaled(4); shared by
// the modern and dark-shadow highlights.
void fillRoundedInset(const DrawContext& c, const QColor& color)
{
    const QRect& r = c.option->rect;
    QPainterPath path;
    path.addRoundedRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2), c.style->scaled(4),
                        c.style->scaled(4));
    c.painter->fillPath(path, color);
}

}  // namespace

bool classicViewItemBase(const DrawContext& c)
{
    // Active Base when enabled, Disabled Base otherwise, whatever the option's own colour group.
    if (optionCast<QStyleOptionViewItem>(c.option, 4))
        c.painter->fillRect(
            c.option->rect,
            c.option->palette.brush(enabled(c) ? QPalette::Active : QPalette::Disabled, QPalette::Base));
    return true;
}

bool classicNewsItemPanel(const DrawContext& c)
{
    if (!qstyleoption_cast<const QStyleOptionFrame*>(c.option))
        return true;
    const PainterStateGuard guard(c.painter, false);
    const QColor color = c.ext(Id::NotificationsNewsItemBackgroundColor, QColor());
    // Pen and brush share the colour so the outline merges with the fill.
    c.painter->setPen(color);
    c.painter->setBrush(color);
    c.painter->drawRect(c.option->rect);
    return true;
}

bool classicToolButtonOutline(const DrawContext& c)
{
    if (!toolButtonOption(c))
        return true;
    const PainterStateGuard guard(c.painter, false);
    c.painter->setBrush(Qt::NoBrush);
    c.painter->setPen(c.option->palette.color(QPalette::Active, QPalette::Midlight));
    // The -1 adjustment keeps the one-pixel outline inside the option's rectangle.
    c.painter->drawRect(c.option->rect.adjusted(0, 0, -1, -1));
    return true;
}

bool classicToolButtonHighlight(const DrawContext& c)
{
    if (toolButtonOption(c))
        c.painter->fillRect(c.option->rect, withAlpha(DrawContext::appExt(Id::MenuItemHighlight, QColor()), 128));
    return true;
}

bool classicPolygonArrow(const DrawContext& c)
{
    const auto* button = polygonButtonOption(c.option);
    if (!button)
        return true;
    const QPalette& palette = c.option->palette;
    const QColor color = enabled(c)
        ? DrawContext::appExt(Id::IndicatorArrowBase, palette.color(QPalette::Dark))
        : DrawContext::appExt(Id::IndicatorArrowDisabled, palette.color(QPalette::HighlightedText));
    const PainterStateGuard guard(c.painter, false);
    c.painter->setPen(color);
    c.painter->setBrush(color);
    c.painter->drawPolygon(button->polygon);
    // The shadow runs along the polygon's first edge and needs at least two points; disabled
    // arrows get none.
    if (enabled(c) && button->polygon.size() >= 2) {
        const QColor shadow = DrawContext::appExt(Id::IndicatorArrowShadow, palette.color(QPalette::Dark));
        c.painter->setPen(shadow);
        c.painter->setBrush(shadow);
        c.painter->drawLine(button->polygon.point(0), button->polygon.point(1));
    }
    return true;
}

bool modernViewItemBase(const DrawContext& c)
{
    if (optionCast<QStyleOptionViewItem>(c.option, 4))
        c.painter->fillRect(c.option->rect, DrawContext::appExt(Id::BrushPresetUncheckedColor, QColor()));
    return true;
}

bool modernNewsItemPanel(const DrawContext& c)
{
    if (!optionCast<QStyleOptionFrame>(c.option, 3))
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QColor color = c.ext(Id::NotificationsNewsItemBackgroundColor, QColor());
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    c.painter->setPen(color);
    c.painter->setBrush(color);
    c.painter->drawRoundedRect(QRectF(c.option->rect), 12, 12);
    return true;
}

bool modernToolButtonOutline(const DrawContext& c)
{
    if (!toolButtonOption(c))
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = c.option->rect;
    // m is scaled(1) through roundHalfUp; the rectangle is inset by m/2 on each side, so it
    // shrinks by m in width and height.
    const double m = Scaled::roundHalfUp(c.style->scaled(1));
    c.painter->setBrush(Qt::NoBrush);
    c.painter->setPen(DrawContext::appExt(Id::ComboBoxFrameColor, QColor()));
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    c.painter->drawRoundedRect(QRectF(r.left() + m / 2, r.top() + m / 2, r.width() - m, r.height() - m),
                               c.style->scaled(4), c.style->scaled(4));
    return true;
}

bool modernToolButtonHighlight(const DrawContext& c)
{
    if (toolButtonOption(c))
        fillRoundedInset(c, withAlpha(DrawContext::appExt(Id::MenuItemHighlight, QColor()), 128));
    return true;
}

bool modernPolygonArrow(const DrawContext& c)
{
    const auto* button = polygonButtonOption(c.option);
    if (!button)
        return true;
    // The arrow image's origin sits 5 and 3 scaled pixels left of and above the polygon's centre:
    // scale 2 and centre (20,10) give (10,4).
    const QPointF centre = QRectF(button->polygon.boundingRect()).center();
    const double scale = styleScale();
    const PainterStateGuard guard(c.painter, true);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    drawArrowImage(c.painter, "components", enabled(c) ? "normal" : "disabled", StyleLevel::Modern,
                   QPointF(centre.x() - 5 * scale, centre.y() - 3 * scale));
    return true;
}

bool darkShadowViewItemBase(const DrawContext& c)
{
    if (optionCast<QStyleOptionViewItem>(c.option, 4))
        c.painter->fillRect(c.option->rect, c.option->palette.brush(QPalette::Base));
    return true;
}

bool darkShadowToolButtonHighlight(const DrawContext& c)
{
    // An opaque Base fill, where the modern level uses the half-transparent menu highlight.
    if (toolButtonOption(c))
        fillRoundedInset(c, c.option->palette.color(QPalette::Base));
    return true;
}

}  // namespace Orvel::Style::Primitives
