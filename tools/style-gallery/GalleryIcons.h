#pragma once

#include <QByteArray>
#include <QIcon>

namespace Pentimor::StyleGallery {

// The absolute icon prefix of one of the library's own classic pictures, so
// that every style shows the same ones.
QByteArray galleryIconPrefix(const char* name);
// The 16 × 16 icon of such a picture.
QIcon galleryIcon(const char* name);

}  // namespace Pentimor::StyleGallery
