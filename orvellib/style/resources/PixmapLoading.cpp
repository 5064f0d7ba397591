/*
 * Loads and renders images for the style. It renders SVGs at a scaled size, scales raster images,
 * draws a pixmap at reduced opacity, and loads one file as SVG or raster according to its
 * extension.
 */
#include "orvellib/style/resources/PixmapLoading.h"

#include "orvellib/style/StyleQueries.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace Orvel::Style {

QPixmap renderSvgPixmap(QSvgRenderer& renderer, const QSize& size, double scale)
{
    // Example: size 16×16 at scale 1.5 gives a 24×24 image; a side of 15 gives 22, since the int
    // conversion truncates 22.5.
    const QSize base = (size.width() < 1 || size.height() < 1) ? renderer.defaultSize() : size;
    const QSize target(int(base.width() * scale), int(base.height() * scale));
    QImage image(target, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter is scoped so it finishes painting before the image is converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    return QPixmap::fromImage(image);
}

QPixmap scaledRasterPixmap(const QString& path, const QSize& size, double scale)
{
    QPixmap pixmap(path);
    // At scale 1.0 the file's own pixel size is returned even when a size is given.
    if (scale == 1.0 || pixmap.isNull())
        return pixmap;
    if (size.width() > 0 && size.height() > 0)
        return pixmap.scaled(QSize(int(size.width() * scale), int(size.height() * scale)), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    // Without a size only the height is passed; scaledToHeight keeps the aspect ratio for the
    // width.
    return pixmap.scaledToHeight(int(pixmap.height() * scale), Qt::SmoothTransformation);
}

QPixmap pixmapWithOpacity(const QPixmap& source, double opacity)
{
    QImage image(source.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setOpacity(opacity);
        painter.drawPixmap(0, 0, source);
    }
    return QPixmap::fromImage(image);
}

bool pixmapFromFile(QPixmap& out, const QString& path, const QSize& size)
{
    // An explicit size forces scale 1.0. An SVG then renders at exactly that size, while a raster
    // file keeps its own pixel size, because scaledRasterPixmap does not scale at 1.0.
    const double scale = (size.width() >= 1 && size.height() >= 1) ? 1.0 : styleScale();
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer;
        if (!renderer.load(path))
            return false;
        out = renderSvgPixmap(renderer, size, scale);
    } else {
        out = scaledRasterPixmap(path, size, scale);
    }
    return !out.isNull();
}

bool pixmapFromFile(QPixmap& out, const QString& path)
{
    // QSize(-1, -1) counts as no size, so the style scale applies.
    return pixmapFromFile(out, path, QSize(-1, -1));
}

}  // namespace Orvel::Style
