/*
 * Converts between top-down 8-bit A, R, G, B pictures and host image memory laid out as an
 * ImageLayout describes. The constructor allocates zeroed rows and points data_ at the bottom row,
 * whichever end of memory that is. pixel() finds any address from that base and rowBytes_.
 * writePixel and readPixel store and load R, G and B in that order, followed by alpha only for
 * four components. fromFrame and toFrame flip the row order, because a frame keeps its top row
 * first while row 0 here is the bottom row.
 */
#include "ImageBuffer.h"

#include "hostapi/ofx/OfxNames.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

using namespace Pentimor::HostSupport;

namespace Pentimor::OfxTestHost {
namespace {

// Widens an 8-bit value to the channel size. For 2 bytes the value is multiplied by 257, so 255
// becomes 65535. Any other size gets a float v/255. memcpy writes without needing the padded row
// to be aligned for the wider type.
void storeChannel(char* at, int bytesPerChannel, std::uint8_t v)
{
    if (bytesPerChannel == 1) {
        *at = static_cast<char>(v);
    } else if (bytesPerChannel == 2) {
        const std::uint16_t value = static_cast<std::uint16_t>(v * 257);
        std::memcpy(at, &value, sizeof value);
    } else {
        const float value = static_cast<float>(v) / 255.0f;
        std::memcpy(at, &value, sizeof value);
    }
}

std::uint8_t loadChannel(const char* at, int bytesPerChannel)
{
    if (bytesPerChannel == 1)
        return static_cast<std::uint8_t>(*at);
    if (bytesPerChannel == 2) {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        // Adding 128 before dividing by 257 rounds to the nearest value. For example, 25700 gives
        // 25828 / 257 = 100 and 65535 gives 255, so widening and then narrowing returns the
        // original byte.
        return static_cast<std::uint8_t>((value + 128u) / 257u);
    }
    float value;
    std::memcpy(&value, at, sizeof value);
    const float scaled = std::round(value * 255.0f);
    // !(scaled > 0) sends negative values and NaN to 0. Values of 1.0 or more clamp to 255. For
    // example, 0.5 × 255 = 127.5 rounds to 128.
    return !(scaled > 0.0f) ? 0 : scaled >= 255.0f ? 255 : static_cast<std::uint8_t>(scaled);
}

}  // namespace

ImageBuffer::ImageBuffer(int width, int height, const ImageLayout& layout)
    : layout_(layout)
    , bounds_ {layout.originX, layout.originY, layout.originX + width, layout.originY + height}
{
    // The stride is computed in 64 bits. For example, 100 pixels × 4 components × 4 bytes + 8
    // padding = 1608. It is checked against INT32_MAX because it must fit rowBytes_, an int.
    const std::int64_t stride = std::int64_t(width) * layout.components * layout.bytesPerChannel
        + layout.rowPadding;
    if (width < 0 || height < 0 || stride > INT32_MAX)
        throw std::runtime_error("an image of " + std::to_string(width) + " x " + std::to_string(height)
                                 + " pixels does not fit a host image");
    // With negative row bytes, stepping from a row to the one above it moves backwards in memory.
    rowBytes_ = layout.negativeRowBytes ? -int(stride) : int(stride);
    memory_.assign(std::size_t(stride) * std::size_t(height), 0);
    // With negative row bytes, the bottom row is the last one in memory. For height 3 and stride
    // 1608, data_ is memory + 3216. When the height is 0 there is no row, so data_ stays at the
    // start.
    data_ = layout.negativeRowBytes && height > 0 ? memory_.data() + stride * (height - 1) : memory_.data();
}

ImageBuffer ImageBuffer::fromFrame(const FrameImage& frame, const ImageLayout& layout)
{
    ImageBuffer image(frame.width, frame.height, layout);
    for (int row = 0; row < frame.height; ++row) {
        // Image row 0 is the bottom row, which is the frame's last row (height - 1).
        const std::uint8_t* line = frame.pixels.data() + std::size_t(frame.height - 1 - row) * frame.width * 4;
        for (int column = 0; column < frame.width; ++column)
            image.writePixel(column, row, line + std::size_t(column) * 4);
    }
    return image;
}

void ImageBuffer::fill(const std::uint8_t argb[4])
{
    // Columns and rows count from the bounds' corner, not in absolute coordinates, so a non-zero
    // origin changes nothing here.
    for (int row = 0; row < bounds_.y2 - bounds_.y1; ++row) {
        for (int column = 0; column < bounds_.x2 - bounds_.x1; ++column)
            writePixel(column, row, argb);
    }
}

FrameImage ImageBuffer::toFrame() const
{
    FrameImage frame;
    frame.width = bounds_.x2 - bounds_.x1;
    frame.height = bounds_.y2 - bounds_.y1;
    frame.pixels.resize(std::size_t(frame.width) * frame.height * 4);
    for (int row = 0; row < frame.height; ++row) {
        std::uint8_t* line = frame.pixels.data() + std::size_t(frame.height - 1 - row) * frame.width * 4;
        for (int column = 0; column < frame.width; ++column)
            readPixel(column, row, line + std::size_t(column) * 4);
    }
    return frame;
}

std::string ImageBuffer::depthName() const
{
    return layout_.bytesPerChannel == 1 ? kOfxBitDepthByte
        : layout_.bytesPerChannel == 2  ? kOfxBitDepthShort
                                        : kOfxBitDepthFloat;
}

std::string ImageBuffer::componentsName() const
{
    return layout_.components == 4 ? kOfxImageComponentRGBA : kOfxImageComponentRGB;
}

char* ImageBuffer::pixel(int column, int row) const
{
    // The products are taken in 64 bits so that a high row times a large or negative rowBytes_
    // does not overflow an int.
    return data_ + std::int64_t(row) * rowBytes_
        + std::int64_t(column) * layout_.components * layout_.bytesPerChannel;
}

void ImageBuffer::writePixel(int column, int row, const std::uint8_t argb[4])
{
    char* at = pixel(column, row);
    const int size = layout_.bytesPerChannel;
    // argb[1..3] (R, G, B) go to channels 0..2, and alpha argb[0] goes last.
    for (int c = 0; c < 3; ++c)
        storeChannel(at + c * size, size, argb[1 + c]);
    if (layout_.components == 4)
        storeChannel(at + 3 * size, size, argb[0]);
}

void ImageBuffer::readPixel(int column, int row, std::uint8_t argb[4]) const
{
    const char* at = pixel(column, row);
    const int size = layout_.bytesPerChannel;
    for (int c = 0; c < 3; ++c)
        argb[1 + c] = loadChannel(at + c * size, size);
    // An RGB image has no alpha to read, so reading it back always gives an opaque alpha of 255.
    argb[0] = layout_.components == 4 ? loadChannel(at + 3 * size, size) : 255;
}

}  // namespace Pentimor::OfxTestHost
