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

// Reads a picture file (PNG, JPEG, TIFF) into a frame; an empty frame when the
// file cannot be read.
FrameImage loadFrameImage(const QString &path);

// The frame, which must hold pixels, resampled to width x height (both above
// 0) by bilinear interpolation with pixel centres aligned, in fixed-point
// integers so every run and machine sees the same pixels.
FrameImage resampleFrame(const FrameImage &frame, int width, int height);

// Writes the frame to a picture file; false when it cannot be written.
bool saveFrameImage(const FrameImage &frame, const QString &path);
