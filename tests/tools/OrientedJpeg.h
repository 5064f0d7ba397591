#pragma once

#include <QByteArray>
#include <QImage>

namespace Pentimor::Test {

// A JPEG file of the picture with an Exif orientation tag, as a phone writes
// a photo it stores sideways (6: the stored picture must be turned 90
// degrees clockwise to stand upright).
QByteArray jpegWithOrientation(const QImage& stored, int orientation);

}  // namespace Pentimor::Test
