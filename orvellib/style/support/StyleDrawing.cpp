/*
 * Collects drawing helpers shared by the styles: integer colour mixing, stepped triangles, cached
 * and lightened pixmaps, and rounded window masks. Pixmaps go through the global QPixmapCache
 * keyed by their path, so cachedPixmap can fill the cache that drawLightenedPixmap reads later.
 */
#include "orvellib/style/support/StyleDrawing.h"

#include "orvellib/style/resources/PixmapLoading.h"
#include "orvellib/style/StyleQueries.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

#include <cmath>

namespace Orvel::Style {
namespace {

// The image of a file from the global pixmap cache under its path, loaded (at
// the style scale) and put there when missing; false when it cannot be loaded.
bool findOrLoadCached(const QString& path, QPixmap& pixmap)
{
    if (QPixmapCache::find(path, &pixmap))
        return true;
    // A failed load is not cached, so each later call tries the file again.
    if (!pixmapFromFile(pixmap, path))
        return false;
    QPixmapCache::insert(path, pixmap);
    return true;
}

}  // namespace

QColor mixColors(const QColor& a, const QColor& b, int percent)
{
    QColor mixed = a;
    // Example: percent 50 with reds 200 and 100 gives (200·50 + 100·50)/100 = 150; the division
    // truncates.
    const int rest = 100 - percent;
    mixed.setRgb((a.red() * percent + b.red() * rest) / 100, (a.green() * percent + b.green() * rest) / 100,
                 (a.blue() * percent + b.blue() * rest) / 100, a.alpha());
    // setRgb leaves the colour in RGB, so converting back gives the result a's own spec.
    return mixed.convertTo(a.spec());
}

void drawSteppedLines(QPainter* painter, int x, int y, int count, int offset, int direction)
{
    for (int i = 0; i < count; ++i) {
        const int distance = offset - i;
        switch (direction) {
        case SteppedLeft:
            painter->drawLine(x - distance, y - i, x - distance, y + i);
            break;
        case SteppedUp:
            painter->drawLine(x - i, y - distance, x + i, y - distance);
            break;
        case SteppedRight:
            painter->drawLine(x + distance, y - i, x + distance, y + i);
            break;
        case SteppedDown:
            painter->drawLine(x - i, y + distance, x + i, y + distance);
            break;
        // An unknown direction draws nothing.
        default:
            return;
        }
    }
}

QWindow* widgetWindowHandle(const QWidget* widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

bool cachedPixmap(const QString& path)
{
    QPixmap pixmap;
    return findOrLoadCached(path, pixmap);
}

void drawLightenedPixmap(QPainter* painter, const QString& path, int factor, double x, double y)
{
    QPixmap pixmap;
    if (!findOrLoadCached(path, pixmap))
        return;
    // Converting to ARGB32 makes each scanline an array of QRgb that can be edited in place.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column)
            line[column] = QColor::fromRgba(line[column]).lighter(factor).rgba();
    }
    // Subtracting half the size puts the image's centre on (x, y), rounded to whole pixels.
    painter->drawImage(qRound(x - image.width() / 2.0), qRound(y - image.height() / 2.0), image);
}

QRegion roundedMaskRegion(const QRect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return QRegion();
    QBitmap mask(rect.size());
    mask.fill(Qt::color0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::color1);
        // Example: scale 2 gives a radius of 18 pixels.
        const double radius = 9 * styleScale();
        painter.drawRoundedRect(QRectF(rect.x() - 0.5, rect.y() - 0.5, rect.width() + 1, rect.height() + 1),
                                radius, radius, Qt::AbsoluteSize);
    }
    return QRegion(mask);
}

}  // namespace Orvel::Style
