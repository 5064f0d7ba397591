/*
 * Builds test pictures in memory: a patterned image, its JPEG encoding through Qt's writer, and a
 * copy of a JPEG whose frame header claims another size while its compressed data stays unchanged.
 */
#include "tests/tools/TestPictures.h"

#include <QBuffer>
#include <QImageWriter>

namespace Pentimor::Test {

QImage patternedPicture()
{
    // Red follows x up to 159 and green follows 2y up to 238, both within a byte; the blue product
    // is reduced modulo 256.
    QImage picture(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y * 2, (x * y) % 256));
    return picture;
}

QByteArray jpegOf(const QImage& picture, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return bytes;
}

QByteArray jpegClaiming(QByteArray jpeg, int width, int height)
{
    // The frame header of a baseline or a progressive file.
    const int baseline = jpeg.indexOf("\xFF\xC0");
    const int frame = baseline >= 0 ? baseline : jpeg.indexOf("\xFF\xC2");
    // Past its two marker bytes the frame header holds a two-byte length and a one-byte precision,
    // then height and width, each big-endian: 6000 is written as 0x17, 0x70.
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

}  // namespace Pentimor::Test
