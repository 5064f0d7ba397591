#pragma once

#include <QImage>
#include <QString>

namespace Pentimor::StyleGallery {

// Installs the named style at the scale as the application does (pixmap cache
// cleared, scale set, palette and fonts, polishing), lays out every section
// of the gallery in it, shows the sheet offscreen and returns its picture.
// The picture depends on nothing but the style, the scale and the fonts.
QImage renderGallerySheet(const QString& styleName, int scale);

// The file name of a sheet: "<Style>@<scale>x.png".
QString gallerySheetFileName(const QString& styleName, int scale);

}  // namespace Pentimor::StyleGallery
