#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace Orvel::Style {

// Render an SVG at size × scale pixels (the renderer's default size when size
// has a side below 1), antialiased on a transparent background. The pixmap has
// no device pixel ratio: at scale 2 it has twice the pixels.
QPixmap renderSvgPixmap(QSvgRenderer& renderer, const QSize& size, double scale);

// Load a raster image; at scale 1.0 it is used as it is, otherwise it is
// smoothly scaled to size × scale, or to its own height × scale without a size.
QPixmap scaledRasterPixmap(const QString& path, const QSize& size, double scale);

// The source drawn at the given opacity on a transparent background.
QPixmap pixmapWithOpacity(const QPixmap& source, double opacity);

// Load one image, SVG (by its ".svg" ending, any case) or raster. An explicit
// size (both sides at least 1) is used unchanged; without one the image
// follows the application style's scale. Returns whether out holds an image;
// a broken SVG leaves out as it was.
bool pixmapFromFile(QPixmap& out, const QString& path, const QSize& size);
bool pixmapFromFile(QPixmap& out, const QString& path);

}  // namespace Orvel::Style
