#pragma once

#include "tools/host-support/OutputFile.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Pentimor::HostSupport {

// A frame as the filter takes it: four bytes per pixel, alpha, red, green,
// blue, rows packed one after another.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Reads a picture file (PNG, JPEG, TIFF) into a frame, turned upright as its
// orientation tag says (a phone photo stored sideways comes out as it was
// taken). The size its header states is checked before the picture is
// decoded: a picture with more pixels than one render message can carry is
// refused without allocating for it. A picture whose data ends early or is
// damaged is refused, never filled in: PNG and TIFF data fails to decode,
// and JPEG data is checked by the JPEG library first (jpegDataFault).
// Throws std::runtime_error naming the file and, for a refused size, the
// picture's size and the limit; for a file that cannot be read, a header
// that gives no size or data that is damaged, "cannot read <path>: <reason>".
FrameImage loadFrameImage(const QString& path);

// Refuses a frame size whose rows one render message cannot carry, with
// std::runtime_error "<what>: a picture of ... pixels needs ...".
void checkFrameSize(const QString& what, int width, int height);

// The same checks of the file and its header without decoding the picture;
// its upright size.
QSize checkPictureSize(const QString& path);

// The frame, which must hold pixels, resampled to width x height (both above
// 0) by bilinear interpolation with pixel centres aligned, in fixed-point
// integers so every run and machine sees the same pixels.
FrameImage resampleFrame(const FrameImage& frame, int width, int height);

// The frame as the bytes of a picture file of the format; empty when its
// pixels do not fill its size or it cannot be encoded.
QByteArray encodeFrameImage(const FrameImage& frame, PictureFormat format);

// Writes the frame to a picture file of the format its extension names,
// through writeOutputFile (which gives up once `stopped` holds). Throws
// std::invalid_argument for an unknown extension and std::runtime_error
// "cannot write <path>: <reason>".
void writeFrameImage(const FrameImage& frame, const std::string& path, const std::function<bool()>& stopped = {});

// The same; false when the frame cannot be written.
bool saveFrameImage(const FrameImage& frame, const QString& path);

}  // namespace Pentimor::HostSupport
