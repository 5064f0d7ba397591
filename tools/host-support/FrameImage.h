#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A frame as the filter takes it: four bytes per pixel, alpha, red, green,
// blue, rows packed one after another.
struct FrameImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Reads a picture file (PNG, JPEG, TIFF) into a frame. The size its header
// states is checked before the picture is decoded: a picture with more pixels
// than one render message can carry is refused without allocating for it.
// Throws std::runtime_error naming the file and, for a refused size, the
// picture's size and the limit; also when the file cannot be read.
FrameImage loadFrameImage(const QString &path);

// The same check of the stated size alone, without decoding the picture.
void checkPictureSize(const QString &path);

// The frame, which must hold pixels, resampled to width x height (both above
// 0) by bilinear interpolation with pixel centres aligned, in fixed-point
// integers so every run and machine sees the same pixels.
FrameImage resampleFrame(const FrameImage &frame, int width, int height);

// Writes the frame to a picture file; false when it cannot be written, also
// when its pixels do not fill its size.
bool saveFrameImage(const FrameImage &frame, const QString &path);
