#pragma once

#include <QByteArray>
#include <QImage>

namespace Pentimor::Test {

// A picture of 160 x 120 pixels whose every row and column differs, so that
// its compressed data is far larger than a file's header.
QImage patternedPicture();

// The picture as a JPEG file written by Qt, baseline or progressive.
QByteArray jpegOf(const QImage& picture, bool progressive = false);

// The JPEG file with the size in its frame header changed, its data left as
// it is: far too little data for a larger size.
QByteArray jpegClaiming(QByteArray jpeg, int width, int height);

}  // namespace Pentimor::Test
