/*
 * Maps a standard icon name to its "std/" prefix and loads the 16 × 16 icon for it.
 */
#include "GalleryIcons.h"

#include "orvellib/style/resources/IconByPrefix.h"

#include <QString>

namespace Pentimor::StyleGallery {

QByteArray galleryIconPrefix(const char* name)
{
    return QByteArray("std/") + name;
}

QIcon galleryIcon(const char* name)
{
    return Orvel::Style::iconByPrefix(QString::fromLatin1(galleryIconPrefix(name)), QSize(16, 16));
}

}  // namespace Pentimor::StyleGallery
