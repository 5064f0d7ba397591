/*
 * Bundles what one drawing call needs into a single value and routes its widget-property and
 * extended-colour queries through free helpers that accept a null widget.
 */
#include "orvellib/style/support/DrawContext.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/WidgetProperties.h"

#include <QVariant>
#include <QWidget>

namespace Orvel::Style {

QString shapeOf(const QWidget* widget)
{
    return widget ? widget->property(WidgetProperty::shape).toString() : QString();
}

bool boolProperty(const QWidget* widget, const char* name)
{
    if (!widget)
        return false;
    const QVariant value = widget->property(name);
    // A property that was never set (an invalid QVariant) and one set to false both give false.
    return value.isValid() && value.toBool();
}

DrawContext::DrawContext(const OrvelStyle* style, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget)
    : style(style)
    , option(option)
    , painter(painter)
    , widget(widget)
    , scale(style->scale())
{
}

QColor DrawContext::ext(int id, const QColor& fallback) const
{
    return lookupExtendedColor(*style->extendedPalette(), id, fallback);
}

QColor DrawContext::appExt(int id, const QColor& fallback)
{
    return extendedColor(id, fallback);
}

QString DrawContext::shapeOrParentShape() const
{
    const QString own = shape();
    // The parent is consulted only when the widget's own shape is empty; a top-level widget has a
    // null parent, which shapeOf turns into an empty shape.
    if (!own.isEmpty() || !widget)
        return own;
    return shapeOf(widget->parentWidget());
}

}  // namespace Orvel::Style
