/*
 * Computes the classic drawing's derived colours from the palette on each call and caches nothing,
 * so a changed palette shows at once.
 */
#include "orvellib/style/support/DerivedColors.h"

#include "orvellib/style/support/StyleDrawing.h"

#include <QPalette>
#include <QWidget>

namespace Orvel::Style {

QColor frameDarkColor(const QPalette& palette)
{
    return palette.color(QPalette::Window).darker(178);
}

QColor shadowLineColor(const QPalette& palette, const QWidget* widget)
{
    // The widget's own background role is the base, so the shadow line blends with a view whose
    // background is not Window; mixColors keeps that base's alpha.
    const QColor background = widget ? palette.color(widget->backgroundRole()) : palette.color(QPalette::Window);
    return mixColors(background, frameDarkColor(palette), 50);
}

QColor alphaTextColor(const QPalette& palette)
{
    return mixColors(palette.color(QPalette::Window), palette.color(QPalette::Text), 50);
}

QColor buttonLightColor(const QPalette& palette)
{
    return palette.color(QPalette::Button).lighter(104);
}

QColor buttonDarkColor(const QPalette& palette)
{
    return palette.color(QPalette::Button).darker(105);
}

}  // namespace Orvel::Style
