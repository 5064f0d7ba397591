/*
 * Draws the four indicator arrows as small triangles. arrow() takes a square of the option's
 * smaller side, looks up a pixmap keyed by style class, state, element, size, palette and
 * tool-button shape, renders it once through renderArrow on a miss, and draws it centred.
 * arrowTriangle supplies the corner points, and renderArrow centres them in an even-sided
 * transparent image.
 */
#include "orvellib/style/primitives/PrimitiveArrows.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/WidgetProperties.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

#include <algorithm>

namespace Orvel::Style::Primitives {
namespace {

using Id = ExtendedColorId;

QPixmap renderArrow(const DrawContext& c, QStyle::PrimitiveElement element, int size, bool tool)
{
    // The image side is size rounded down to even: 15 gives a 14 by 14 image.
    const int side = size & ~1;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QPolygon triangle = arrowTriangle(element, size, tool);
    const QRect bounds = triangle.boundingRect();
    const int half = size / 2;

    const QStyle::State state = c.option->state;
    const bool enabled = state.testFlag(QStyle::State_Enabled);
    const bool lit = state.testFlag(QStyle::State_MouseOver) || state.testFlag(QStyle::State_Selected);
    const QPalette& palette = c.option->palette;
    QColor color = lit ? c.ext(Id::IndicatorArrowHidhlight, palette.color(QPalette::HighlightedText))
                       : c.ext(Id::IndicatorArrowBase, palette.color(QPalette::Dark));
    // Disabled overrides the lit colour; lit means hover or selected.
    if (!enabled)
        color = c.ext(Id::IndicatorArrowDisabled, palette.color(QPalette::HighlightedText));

    QPainter painter(&image);
    // Moves the triangle's bounding-box centre onto (half - 1, half - 1) of the image.
    painter.translate(half - 1 - (bounds.left() + bounds.right()) / 2,
                      half - 1 - (bounds.top() + bounds.bottom()) / 2);
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawPolygon(triangle, Qt::OddEvenFill);
    // Only enabled, unlit tool-button arrows get a shadow line along the triangle's first two
    // corners.
    if (enabled && !lit && tool) {
        const QColor shadow = c.ext(Id::IndicatorArrowShadow, palette.color(QPalette::Dark));
        painter.setPen(shadow);
        painter.setBrush(shadow);
        painter.drawLine(triangle.point(0), triangle.point(1));
    }
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace

QPolygon arrowTriangle(QStyle::PrimitiveElement arrow, int size, bool toolButton)
{
    // With size 15: half 7, fifth 3, far 11, so a left arrow is (3,7), (7,3), (7,11) and a plain
    // down arrow (3,7), (7,11), (11,7).
    const int half = size / 2;
    const int fifth = size / 5;
    const int far = (size & ~1) - fifth;
    switch (arrow) {
    case QStyle::PE_IndicatorArrowLeft:
        return QPolygon({QPoint(fifth, half), QPoint(half, fifth), QPoint(half, far)});
    case QStyle::PE_IndicatorArrowRight:
        return QPolygon({QPoint(far, half), QPoint(half, fifth), QPoint(half, far)});
    case QStyle::PE_IndicatorArrowUp:
        return QPolygon({QPoint(fifth, half), QPoint(half, fifth), QPoint(far, half)});
    default:
        // Down and any other element end here; tool buttons get a right-angled triangle in the
        // lower right corner instead.
        if (toolButton)
            return QPolygon({QPoint(fifth, far), QPoint(far, fifth), QPoint(far, far)});
        return QPolygon({QPoint(fifth, half), QPoint(half, far), QPoint(far, half)});
    }
}

bool arrow(const DrawContext& c, QStyle::PrimitiveElement element)
{
    const QRect& r = c.option->rect;
    // A rectangle under 2 pixels either way counts as handled with nothing drawn.
    if (r.width() < 2 || r.height() < 2)
        return true;
    const int size = std::min(r.width(), r.height());
    const QString shape = c.shape();
    const bool tool = shape == QLatin1String(Shape::ToolButton) || shape == QLatin1String(Shape::ToolType);
    const QString key = QString::asprintf("%s-%s-%d-%d-%d-%lld%d", "$orvel_ia", c.style->metaObject()->className(),
                                          int(c.option->state), int(element), size,
                                          static_cast<long long>(c.option->palette.cacheKey()), tool ? 1 : 0);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = renderArrow(c, element, size, tool);
        QPixmapCache::insert(key, pixmap);
    }
    // Centred on the smaller side: a 20 by 14 rectangle at (0,0) gives size 14 and puts the pixmap
    // at (3,0).
    c.painter->drawPixmap(r.left() + (r.width() - size) / 2, r.top() + (r.height() - size) / 2, pixmap);
    return true;
}

}  // namespace Orvel::Style::Primitives
