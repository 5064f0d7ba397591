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
#include <QTransform>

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

// The turn that lets a bar be drawn left to right: the transform from the
// turned rectangle, at the option's top-left corner, to the option's
// coordinates, and that rectangle.
struct Turn {
    QTransform transform;
    QRect rect;
};

Turn turnOf(const QRect& rect, bool vertical, bool reversed)
{
    QTransform t = QTransform::fromTranslate(rect.left(), rect.top());
    if (vertical) {
        if (reversed) {
            t.translate(0, rect.height());
            t.rotate(-90);
        } else {
            t.translate(rect.width(), 0);
            t.rotate(90);
        }
        return {t, QRect(0, 0, rect.height(), rect.width())};
    }
    if (reversed) {
        t.translate(rect.width(), rect.height());
        t.rotate(180);
    }
    return {t, QRect(0, 0, rect.width(), rect.height())};
}

// The turn of the bar's contents: vertical bars and right-to-left ones are
// reversed, and inverted appearance reverses them again.
Turn contentsTurn(const QStyleOptionProgressBar& bar)
{
    const bool vertical = bar.orientation == Qt::Vertical;
    const bool flip = (vertical || bar.direction == Qt::RightToLeft) != bar.invertedAppearance;
    return turnOf(bar.rect, vertical, flip);
}

// Turns the painter and returns the rectangle to draw in.
QRect turnPainter(QPainter* painter, const Turn& turn)
{
    painter->setTransform(turn.transform, true);
    return turn.rect;
}

// The part the contents element fills, in the option's coordinates; empty
// when nothing is filled.
QRect filledArea(const QStyleOptionProgressBar& bar, int m)
{
    const Turn turn = contentsTurn(bar);
    const auto fill = progressFill(turn.rect, valuesOf(bar), m, 0, 0);
    return fill ? turn.transform.mapRect(QRectF(fill->area)).toAlignedRect() : QRect();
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
    const PainterStateGuard guard(c.painter, true);
    const QRect r = turnPainter(c.painter, contentsTurn(*bar));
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
    const QTransform outside = c.painter->worldTransform();
    const QRectF whole(turnPainter(c.painter, turnOf(bar->rect, vertical, vertical && bar->bottomToTop)));
    const QTextOption align(Qt::AlignCenter | Qt::AlignAbsolute);
    // Text over the filled part is BrightText, text elsewhere Text; the split
    // is where the contents element ends its fill, whichever way the bar runs.
    c.painter->setPen(bar->palette.color(QPalette::Text));
    c.painter->drawText(whole, bar->text, align);
    const QRect filled = filledArea(*bar, c.k());
    if (filled.isEmpty())
        return true;
    const QTransform turned = c.painter->worldTransform();
    c.painter->setWorldTransform(outside);
    c.painter->setClipRect(filled, Qt::IntersectClip);
    c.painter->setWorldTransform(turned);
    c.painter->setPen(bar->palette.color(QPalette::BrightText));
    c.painter->drawText(whole, bar->text, align);
    return true;
}

}  // namespace Orvel::Style::Controls
