#include "tools/host-support/FrameImage.h"

#include <QImage>

#include <algorithm>

FrameImage loadFrameImage(const QString &path)
{
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    FrameImage frame;
    if (image.isNull())
        return frame;
    frame.width = image.width();
    frame.height = image.height();
    frame.pixels.reserve(static_cast<std::size_t>(frame.width) * frame.height * 4);
    for (int y = 0; y < frame.height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < frame.width; ++x) {
            const QRgb c = row[x];
            frame.pixels.insert(frame.pixels.end(),
                                {static_cast<std::uint8_t>(qAlpha(c)), static_cast<std::uint8_t>(qRed(c)),
                                 static_cast<std::uint8_t>(qGreen(c)), static_cast<std::uint8_t>(qBlue(c))});
        }
    }
    return frame;
}

namespace {

constexpr int kFractionBits = 16;
constexpr std::int64_t kOne = std::int64_t(1) << kFractionBits;

// Source position of a destination pixel centre, in 16.16 fixed point,
// clamped to the source's first and last pixel.
std::int64_t sourcePosition(int destination, int destinationSize, int sourceSize)
{
    const std::int64_t position =
        ((2 * std::int64_t(destination) + 1) * sourceSize * kOne) / (2 * std::int64_t(destinationSize))
        - kOne / 2;
    return std::clamp<std::int64_t>(position, 0, (sourceSize - 1) * kOne);
}

} // namespace

FrameImage resampleFrame(const FrameImage &frame, int width, int height)
{
    FrameImage out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const std::int64_t sy = sourcePosition(y, height, frame.height);
        const int y0 = static_cast<int>(sy >> kFractionBits);
        const int y1 = std::min(y0 + 1, frame.height - 1);
        const std::int64_t fy = sy & (kOne - 1);
        for (int x = 0; x < width; ++x) {
            const std::int64_t sx = sourcePosition(x, width, frame.width);
            const int x0 = static_cast<int>(sx >> kFractionBits);
            const int x1 = std::min(x0 + 1, frame.width - 1);
            const std::int64_t fx = sx & (kOne - 1);
            const auto at = [&](int px, int py, int c) {
                return std::int64_t(frame.pixels[(std::size_t(py) * frame.width + px) * 4 + c]);
            };
            for (int c = 0; c < 4; ++c) {
                const std::int64_t top = at(x0, y0, c) * (kOne - fx) + at(x1, y0, c) * fx;
                const std::int64_t bottom = at(x0, y1, c) * (kOne - fx) + at(x1, y1, c) * fx;
                const std::int64_t value = (top * (kOne - fy) + bottom * fy + (kOne * kOne) / 2)
                    >> (2 * kFractionBits);
                out.pixels[(std::size_t(y) * width + x) * 4 + c] = static_cast<std::uint8_t>(value);
            }
        }
    }
    return out;
}

bool saveFrameImage(const FrameImage &frame, const QString &path)
{
    QImage image(frame.width, frame.height, QImage::Format_ARGB32);
    // Qt gives a null image, without rows, when it cannot hold the frame.
    if (image.isNull())
        return false;
    for (int y = 0; y < frame.height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < frame.width; ++x) {
            const std::uint8_t *p = &frame.pixels[(std::size_t(y) * frame.width + x) * 4];
            row[x] = qRgba(p[1], p[2], p[3], p[0]);
        }
    }
    return image.save(path);
}
