#include "tools/host-support/FrameImage.h"

#include "tools/host-support/JpegData.h"
#include "tools/host-support/OutputFile.h"
#include "tools/host-support/PngWriter.h"

#include "VRPC/ChannelLayout.h"
#include "VRPC/PayloadLayouts.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace Pentimor::HostSupport {

namespace {

constexpr std::uint64_t kBytesPerPixel = 4;
// The most row bytes one render request can carry after its header.
constexpr std::uint64_t kLargestRows = std::uint64_t(Orvel::VRPC::kLargestPayload)
    - sizeof(Orvel::VRPC::RenderRequestHeader);

std::runtime_error pictureError(const QString& path, const std::string& problem)
{
    return std::runtime_error(path.toStdString() + ": " + problem);
}

std::runtime_error readError(const QString& path, const std::string& reason)
{
    return std::runtime_error("cannot read " + path.toStdString() + ": " + reason);
}

// Refuses a file that cannot be opened with the system's reason, which Qt's
// reader does not give.
void checkOpens(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw readError(path, std::strerror(errno));
    ::close(fd);
}

// Refuses a stated size whose rows one render message cannot carry.
void checkStatedSize(const QString& path, const QSize& size)
{
    if (!size.isValid())
        return;
    const std::uint64_t rows = std::uint64_t(size.width()) * std::uint64_t(size.height()) * kBytesPerPixel;
    if (rows > kLargestRows)
        throw pictureError(path,
                           "a picture of " + std::to_string(size.width()) + " x " + std::to_string(size.height())
                               + " pixels needs " + std::to_string(rows) + " bytes, more than the "
                               + std::to_string(kLargestRows) + " bytes of pixels one render message can carry");
}

// The size the picture's header states, checked: a picture whose format
// states its size in its header (PNG, JPEG, TIFF) but whose header does not
// give one cannot be read. Invalid only for a format without that option,
// whose size is checked once decoded.
QSize statedSize(QImageReader& reader, const QString& path)
{
    if (!reader.canRead())
        throw readError(path, reader.errorString().toStdString());
    const QSize size = reader.size();
    if (!size.isValid() && reader.supportsOption(QImageIOHandler::Size))
        throw readError(path, "its header is damaged or incomplete");
    checkStatedSize(path, size);
    return size;
}

}  // namespace

void checkFrameSize(const QString& what, int width, int height)
{
    checkStatedSize(what, QSize(width, height));
}

QSize checkPictureSize(const QString& path)
{
    checkOpens(path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = statedSize(reader, path);
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return size;
}

FrameImage loadFrameImage(const QString& path)
{
    checkOpens(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw readError(path, file.errorString().toStdString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw readError(path, file.errorString().toStdString());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Only the header is read here.
    statedSize(reader, path);
    // Qt's JPEG reader paints what the data lacks grey and reports success;
    // PNG and TIFF data that ends early or is damaged fails to decode.
    if (reader.format() == "jpeg") {
        if (const std::optional<std::string> fault = jpegDataFault(bytes))
            throw readError(path, "its data is damaged or ends early (" + *fault + ")");
    }
    QImage decoded = reader.read();
    if (decoded.isNull())
        throw readError(path, reader.errorString().toStdString());
    checkStatedSize(path, decoded.size());
    // Qt keeps the top byte of an RGB32 pixel at 0xFF, so such a picture is
    // read as it is, without a converted copy.
    const QImage image = decoded.format() == QImage::Format_RGB32 ? decoded
                                                                  : decoded.convertToFormat(QImage::Format_ARGB32);
    FrameImage frame;
    if (image.isNull())
        throw pictureError(path, "not enough memory to convert the picture");
    frame.width = image.width();
    frame.height = image.height();
    frame.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    // A QRgb is 0xAARRGGBB; stored big-endian its bytes are alpha, red, green, blue.
    for (int y = 0; y < frame.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* out = &frame.pixels[static_cast<std::size_t>(y) * frame.width * 4];
        for (int x = 0; x < frame.width; ++x)
            qToBigEndian<quint32>(row[x], out + 4 * x);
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
        ((2 * std::int64_t(destination) + 1) * sourceSize * kOne) / (2 * std::int64_t(destinationSize)) - kOne / 2;
    return std::clamp<std::int64_t>(position, 0, (sourceSize - 1) * kOne);
}

}  // namespace

FrameImage resampleFrame(const FrameImage& frame, int width, int height)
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

namespace {

QByteArray encodeWithQt(const FrameImage& frame, const char* format)
{
    QImage image(frame.width, frame.height, QImage::Format_ARGB32);
    // Qt gives a null image, without rows, when it cannot hold the frame.
    if (image.isNull())
        return {};
    for (int y = 0; y < frame.height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* in = &frame.pixels[static_cast<std::size_t>(y) * frame.width * 4];
        for (int x = 0; x < frame.width; ++x)
            row[x] = qFromBigEndian<quint32>(in + 4 * x);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

}  // namespace

QByteArray encodeFrameImage(const FrameImage& frame, PictureFormat format)
{
    // A frame whose pixels do not fill its size is refused before anything
    // reads them.
    if (frame.width <= 0 || frame.height <= 0
        || frame.pixels.size()
            != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4)
        return {};
    switch (format) {
    case PictureFormat::Png:
        return encodePng(frame);
    case PictureFormat::Jpeg:
        return encodeWithQt(frame, "jpeg");
    case PictureFormat::Tiff:
        return encodeWithQt(frame, "tiff");
    }
    return {};
}

void writeFrameImage(const FrameImage& frame, const std::string& path, const std::function<bool()>& stopped)
{
    const PictureFormat format = outputFormat(path);
    const QByteArray bytes = encodeFrameImage(frame, format);
    if (bytes.isEmpty())
        throw std::runtime_error("cannot write " + path + ": the picture of " + std::to_string(frame.width) + " x "
                                 + std::to_string(frame.height) + " pixels cannot be encoded");
    writeOutputFile(path, bytes, stopped);
}

bool saveFrameImage(const FrameImage& frame, const QString& path)
{
    try {
        writeFrameImage(frame, path.toStdString());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Pentimor::HostSupport
