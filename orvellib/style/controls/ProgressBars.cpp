#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/controls/ProgressGeometry.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QTextOption>

namespace Orvel::Style::Controls {
namespace {

using Id = ExtendedColorId;

const QStyleOptionProgressBar* progressOption(const QStyleOption* option)
{
    return optionCast<QStyleOptionProgressBar>(option, 2);
}

ProgressValues valuesOf(const QStyleOptionProgressBar& bar)
{
    return {bar.minimum, bar.maximum, bar.progress};
}

// Turns the painter so that the bar can be drawn left to right; returns the
// rectangle to draw in, at the option's top-left corner.
QRect turnPainter(QPainter* painter, const QRect& rect, bool vertical, bool reversed)
{
    painter->translate(rect.topLeft());
    if (vertical) {
        if (reversed) {
            painter->translate(0, rect.height());
            painter->rotate(-90);
        } else {
            painter->translate(rect.width(), 0);
            painter->rotate(90);
        }
        return QRect(0, 0, rect.height(), rect.width());
    }
    if (reversed) {
        painter->translate(rect.width(), rect.height());
        painter->rotate(180);
    }
    return QRect(0, 0, rect.width(), rect.height());
}

}  // namespace

bool progressBarGroove(const DrawContext& c)
{
    const auto* bar = progressOption(c.option);
    if (!bar)
        return false;
    const PainterStateGuard guard(c.painter, false);
    const QPalette& pal = bar->palette;
    c.painter->setPen(mixColors(pal.color(QPalette::Active, QPalette::Midlight), pal.color(QPalette::Window), 75));
    c.painter->setBrush(c.appExt(Id::ProgressBarBackground, pal.color(QPalette::Active, QPalette::Button)));
    const QRect& r = bar->rect;
    c.painter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    return true;
}

bool progressBarContents(const DrawContext& c)
{
    const auto* bar = progressOption(c.option);
    if (!bar)
        return false;
    const bool vertical = bar->orientation == Qt::Vertical;
    const bool flip = (vertical || bar->direction == Qt::RightToLeft) != bar->invertedAppearance;
    const PainterStateGuard guard(c.painter, true);
    const QRect r = turnPainter(c.painter, bar->rect, vertical, flip);
    const int chunk = c.style->pixelMetric(PM_BusyChunkWidth, bar, c.widget);
    const auto fill = progressFill(r, valuesOf(*bar), c.k(), chunk, c.style->animationStep());
    if (!fill)
        return true;
    c.painter->setClipRect(fill->area, Qt::IntersectClip);
    c.painter->setPen(Qt::NoPen);
    c.painter->setBrush(c.appExt(Id::ProgressBarItem, QColor(Qt::gray)));
    for (const QRect& square : fill->chunks)
        c.painter->drawRect(square);
    return true;
}

bool progressBarLabel(const DrawContext& c)
{
    const auto* bar = progressOption(c.option);
    if (!bar)
        return false;
    if (bar->minimum == 0 && bar->maximum == 0)
        return true;
    const PainterStateGuard guard(c.painter, true);
    QFont font;
    font.setWeight(QFont::Bold);
    c.painter->setFont(font);
    const bool vertical = bar->orientation == Qt::Vertical;
    const bool bottomToTop = bar->bottomToTop;
    const QRect r = turnPainter(c.painter, bar->rect, vertical, vertical && bottomToTop);
    const bool reverse = vertical ? bar->invertedAppearance == bottomToTop
                                  : (bar->invertedAppearance ? bar->direction == Qt::LeftToRight
                                                             : bar->direction == Qt::RightToLeft);
    const int filled = progressLabelSplit(valuesOf(*bar), r.width());
    const QColor text = bar->palette.color(QPalette::Text);
    const QColor bright = bar->palette.color(QPalette::BrightText);
    const QTextOption align(Qt::AlignCenter | Qt::AlignAbsolute);
    const QRectF whole(r);
    if (filled < 0 || filled > r.width()) {
        c.painter->setPen(filled < 0 ? text : bright);
        c.painter->drawText(whole, bar->text, align);
        return true;
    }
    c.painter->setPen(reverse ? bright : text);
    c.painter->drawText(whole, bar->text, align);
    c.painter->setPen(reverse ? text : bright);
    c.painter->setClipRect(QRect(r.left(), r.top(), reverse ? r.width() - filled : filled, r.height()),
                           Qt::IntersectClip);
    c.painter->drawText(whole, bar->text, align);
    return true;
}

}  // namespace Orvel::Style::Controls
