/*
 * Draws a framed panel whose corners can be rounded. With a zero radius, qDrawStylePanel hands the
 * work to Qt's qDrawPlainRect or qDrawShadePanel. Otherwise it works in device pixels when the
 * device pixel ratio is not 1, turns antialiasing on and insets the rectangle by half the line
 * width. drawRoundedPanel then strokes it, and the caller's pen, brush and antialiasing hint are
 * put back afterwards. A raised or sunken panel is drawn fill first, then the lit edges with the
 * top-left corner, the shaded edges with the bottom-right corner, and last the two mixed corners
 * with gradient pens.
 */
#include "orvellib/style/support/StylePanel.h"

#include "orvellib/style/support/PainterSaveCounter.h"

#include <qdrawutil.h>
#include <QFrame>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace Orvel::Style {
namespace {

QPen edgePen(const QBrush& brush, int lineWidth)
{
    return QPen(brush, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The rounded panel in device pixels: the edges towards the light in colour a,
// the others in b, the two corners between them blending from a to b.
void drawRoundedPanel(QPainter* painter, const QRectF& r, const QPalette& palette, int shadow, int lineWidth,
                      const QBrush* fill, double radius)
{
    // The brush is set before the plain branch so that the single rounded rectangle of a plain
    // panel is filled as well.
    painter->setBrush(fill ? *fill : QBrush(Qt::NoBrush));
    if (shadow == QFrame::Plain) {
        painter->setPen(edgePen(palette.color(QPalette::Midlight), lineWidth));
        painter->drawRoundedRect(r, radius, radius, Qt::AbsoluteSize);
        return;
    }
    const bool sunken = shadow == QFrame::Sunken;
    const QColor a = palette.color(sunken ? QPalette::Dark : QPalette::Light);
    const QColor b = palette.color(sunken ? QPalette::Light : QPalette::Dark);
    // The fill is painted as a whole rounded rectangle before any edge, so the edges drawn next
    // lie on top of it.
    if (fill) {
        painter->setPen(QPen());
        painter->drawRoundedRect(r, radius, radius, Qt::AbsoluteSize);
        painter->setBrush(Qt::NoBrush);
    }
    // The straight edges stop ri short of each corner, where the arcs of diameter d take over. For
    // example, radius 4 gives edges inset 4 and arcs in 8×8 boxes.
    const int ri = int(radius);
    const double d = 2 * radius;
    const double L = r.left(), T = r.top(), W = r.width(), H = r.height();

    painter->setPen(edgePen(a, lineWidth));
    painter->drawLine(QPointF(L + ri, T), QPointF(L + W - ri, T));
    painter->drawLine(QPointF(L, T + ri), QPointF(L, T + H - ri));
    // Qt angles are in sixteenths of a degree, counted anticlockwise from 3 o'clock: starting at
    // 90° with a 90° span draws the top-left quarter.
    painter->drawArc(QRectF(L, T, d, d), 90 * 16, 90 * 16);

    painter->setPen(edgePen(b, lineWidth));
    painter->drawLine(QPointF(L + ri, T + H), QPointF(L + W - ri, T + H));
    painter->drawLine(QPointF(L + W, T + ri), QPointF(L + W, T + H - ri));
    // Starting at -90° with a 90° span draws the bottom-right quarter, from 6 o'clock to 3
    // o'clock.
    painter->drawArc(QRectF(L + W - d, T + H - d, d, d), -90 * 16, 90 * 16);

    const auto blendedPen = [&](const QPointF& from, const QPointF& to) {
        QLinearGradient gradient(from, to);
        gradient.setColorAt(0, a);
        gradient.setColorAt(1, b);
        return edgePen(QBrush(gradient), lineWidth);
    };
    // Each gradient runs across its corner from the end of the edge drawn in a to the start of the
    // edge drawn in b, so the arc's colours match both neighbours.
    painter->setPen(blendedPen(QPointF(L + W - ri, T), QPointF(L + W, T + ri)));
    painter->drawArc(QRectF(L + W - d, T, d, d), 0, 90 * 16);
    painter->setPen(blendedPen(QPointF(L, T + H - ri), QPointF(L + ri, T + H)));
    painter->drawArc(QRectF(L, T + H - d, d, d), 180 * 16, 90 * 16);
}

}  // namespace

void qDrawStylePanel(QPainter* painter, const QRect& rect, const QPalette& palette, int shadow, int lineWidth,
                     const QBrush* fill, double radius)
{
    // A zero width or height draws nothing. Negative sizes go on, with a warning further down.
    if (rect.width() == 0 || rect.height() == 0)
        return;
    // Only a radius of exactly 0 takes Qt's square panels; any other radius, however small, is
    // drawn rounded.
    if (radius == 0) {
        if (shadow == QFrame::Plain)
            qDrawPlainRect(painter, rect, palette.color(QPalette::Midlight), lineWidth, fill);
        else
            qDrawShadePanel(painter, rect, palette, shadow == QFrame::Sunken, lineWidth, fill);
        return;
    }
    if (rect.width() < 0 || rect.height() < 0 || lineWidth < 0)
        qWarning("qDrawStylePanel: Invalid parameters");

    PainterSaveCounter saves(painter);
    QRect area = rect;
    // At a ratio other than 1, the painter is scaled down and every length is scaled up. For
    // example, ratio 1.5 turns line width 1 into qRound(1.5) = 2, radius 4 into 6 and x 3 into 5,
    // so lines land on whole device pixels.
    const double ratio = painter->device()->devicePixelRatioF();
    if (!qFuzzyCompare(ratio, 1.0)) {
        saves.save();
        painter->scale(1 / ratio, 1 / ratio);
        lineWidth = qRound(ratio * lineWidth);
        area = QRect(qRound(ratio * rect.x()), qRound(ratio * rect.y()), qRound(ratio * rect.width()),
                     qRound(ratio * rect.height()));
        radius *= ratio;
    }

    // drawRoundedPanel changes the pen and brush, so both are kept here and restored at the end.
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so the path is inset by half the line width to keep the
    // stroke inside the area. For example, width 2 on x 0 and width 20 gives a path from 1 to 19.
    const double half = lineWidth / 2.0;
    const QRectF r(area.x() + half, area.y() + half, area.width() - lineWidth, area.height() - lineWidth);
    drawRoundedPanel(painter, r, palette, shadow, lineWidth, fill, radius);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
    painter->setPen(pen);
    painter->setBrush(brush);
}

}  // namespace Orvel::Style
