#pragma once

#include <QByteArray>
#include <QIcon>

namespace Pentimor::StyleGallery {

// The icon prefix of one of the library's standard icons, relative to the
// style, as the application names them: each style shows the pictures it
// draws for its own backgrounds.
QByteArray galleryIconPrefix(const char* name);
// The 16 × 16 icon of such a picture.
QIcon galleryIcon(const char* name);

}  // namespace Pentimor::StyleGallery
