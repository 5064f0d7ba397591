/*
 * Builds a JPEG file in memory that carries an orientation tag. Qt encodes the picture at quality
 * 95, and then a fixed Exif segment holding the caller's orientation is spliced in after the first
 * two bytes. The orientation passes through a char cast, so only values that fit in one byte keep
 * their meaning.
 */
#include "OrientedJpeg.h"

#include <QBuffer>

namespace Pentimor::Test {

QByteArray jpegWithOrientation(const QImage& stored, int orientation)
{
    QByteArray jpeg;
    // The QBuffer writes straight into jpeg, so once save returns, the array holds the whole
    // encoded file and begins with its start-of-image marker.
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "JPEG", 95);
    // An APP1 segment with a little-endian TIFF header and one IFD entry:
    // tag 0x0112 (orientation), type SHORT, count 1, the value.
    const char exif[] = {'\xFF',
                         '\xE1',
                         0,
                         34,
                         'E',
                         'x',
                         'i',
                         'f',
                         0,
                         0,
                         'I',
                         'I',
                         42,
                         0,
                         8,
                         0,
                         0,
                         0,
                         1,
                         0,
                         0x12,
                         0x01,
                         3,
                         0,
                         1,
                         0,
                         0,
                         0,
                         char(orientation),
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0};
    // Right after the start-of-image marker.
    jpeg.insert(2, QByteArray(exif, int(sizeof exif)));
    return jpeg;
}

}  // namespace Pentimor::Test
