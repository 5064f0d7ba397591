#include "plugins/ofx/PixelConversion.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Pentimor::OFX {
namespace {

constexpr std::int64_t kArgbBytes = 4;

std::uint8_t toByte(std::uint8_t v)
{
    return v;
}

// (v × 255 + 32768) / 65535 in integer division, without a division: for
// every x = v × 255 + 32768 of a 16-bit v, x / 65535 equals
// (x + 1 + (x >> 16)) >> 16.
std::uint8_t toByte(std::uint16_t v)
{
    const std::uint32_t x = std::uint32_t(v) * 255u + 32768u;
    return static_cast<std::uint8_t>((x + 1u + (x >> 16)) >> 16);
}

// Clamped while still a float: converting NaN or a value beyond the integer
// range to an integer is undefined.
std::uint8_t toByte(float v)
{
    const float scaled = v * 255.0f + 0.5f;
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return static_cast<std::uint8_t>(scaled);
}

void fromByte(std::uint8_t v, std::uint8_t& out)
{
    out = v;
}

// (v × 65535 + 128) / 255 in integer division is v × 257 exactly, since
// 65535 = 257 × 255 and 128 < 255.
void fromByte(std::uint8_t v, std::uint16_t& out)
{
    out = static_cast<std::uint16_t>(std::uint32_t(v) * 257u);
}

void fromByte(std::uint8_t v, float& out)
{
    static const std::array<float, 256> kFloatOfByte = [] {
        std::array<float, 256> table {};
        for (int value = 0; value < 256; ++value)
            table[value] = static_cast<float>(value) / 255.0f;
        return table;
    }();
    out = kFloatOfByte[v];
}

// Channels are loaded and stored through memcpy: a host's rows need not be
// aligned for the channel type.
template <typename Channel>
Channel load(const char* at)
{
    Channel value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename Channel>
void store(char* at, std::uint8_t v)
{
    Channel value;
    fromByte(v, value);
    std::memcpy(at, &value, sizeof value);
}

template <typename Channel, int Components>
void readPixels(const char* in, std::uint8_t* out, std::int64_t count)
{
    constexpr std::size_t size = sizeof(Channel);
    for (std::int64_t index = 0; index < count; ++index, in += Components * size, out += kArgbBytes) {
        out[0] = Components == 4 ? toByte(load<Channel>(in + 3 * size)) : 255;
        out[1] = toByte(load<Channel>(in));
        out[2] = toByte(load<Channel>(in + size));
        out[3] = toByte(load<Channel>(in + 2 * size));
    }
}

template <typename Channel, int Components>
void writePixels(const std::uint8_t* in, char* out, std::int64_t count)
{
    constexpr std::size_t size = sizeof(Channel);
    for (std::int64_t index = 0; index < count; ++index, out += Components * size, in += kArgbBytes) {
        store<Channel>(out, in[1]);
        store<Channel>(out + size, in[2]);
        store<Channel>(out + 2 * size, in[3]);
        if (Components == 4)
            store<Channel>(out + 3 * size, in[0]);
    }
}

// 8-bit RGBA pixels as one 32-bit word each: R, G, B, A in memory order is the
// word R | G << 8 | B << 16 | A << 24 (little-endian), and rotating it left by
// 8 bits gives A, R, G, B in memory order.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

template <>
void readPixels<std::uint8_t, 4>(const char* in, std::uint8_t* out, std::int64_t count)
{
    for (std::int64_t index = 0; index < count; ++index, in += 4, out += kArgbBytes) {
        std::uint32_t rgba;
        std::memcpy(&rgba, in, sizeof rgba);
        const std::uint32_t argb = rgba << 8 | rgba >> 24;
        std::memcpy(out, &argb, sizeof argb);
    }
}

template <>
void writePixels<std::uint8_t, 4>(const std::uint8_t* in, char* out, std::int64_t count)
{
    for (std::int64_t index = 0; index < count; ++index, out += 4, in += kArgbBytes) {
        std::uint32_t argb;
        std::memcpy(&argb, in, sizeof argb);
        const std::uint32_t rgba = argb >> 8 | argb << 24;
        std::memcpy(out, &rgba, sizeof rgba);
    }
}

using PixelReader = void (*)(const char*, std::uint8_t*, std::int64_t);
using PixelWriter = void (*)(const std::uint8_t*, char*, std::int64_t);

template <int Components>
PixelReader readerFor(int bytesPerChannel)
{
    switch (bytesPerChannel) {
    case 1:
        return readPixels<std::uint8_t, Components>;
    case 2:
        return readPixels<std::uint16_t, Components>;
    case 4:
        return readPixels<float, Components>;
    default:
        return nullptr;
    }
}

template <int Components>
PixelWriter writerFor(int bytesPerChannel)
{
    switch (bytesPerChannel) {
    case 1:
        return writePixels<std::uint8_t, Components>;
    case 2:
        return writePixels<std::uint16_t, Components>;
    case 4:
        return writePixels<float, Components>;
    default:
        return nullptr;
    }
}

PixelReader readerFor(const HostImage& image)
{
    return image.components == 4 ? readerFor<4>(image.bytesPerChannel) : readerFor<3>(image.bytesPerChannel);
}

PixelWriter writerFor(const HostImage& image)
{
    return image.components == 4 ? writerFor<4>(image.bytesPerChannel) : writerFor<3>(image.bytesPerChannel);
}

// The address of pixel (x, y), which lies inside the image's bounds.
char* pixelAddress(const HostImage& image, std::int64_t x, std::int64_t y)
{
    const std::int64_t offset = (y - image.bounds.y1) * image.rowBytes + (x - image.bounds.x1) * pixelBytes(image);
    return static_cast<char*>(image.data) + offset;
}

// The window's row y (from its bottom row y1) is row h − 1 − (y − y1) of the
// top-down A, R, G, B rows.
std::int64_t argbRowOffset(const OfxRectI& window, std::int64_t y)
{
    const std::int64_t row = rectHeight(window) - 1 - (y - window.y1);
    return row * rectWidth(window) * kArgbBytes;
}

}  // namespace

bool hostImageToArgb(const HostImage& image, const OfxRectI& window, std::uint8_t* destination)
{
    if (!isAddressable(image) || isInverted(window))
        return false;
    if (isEmpty(window))
        return true;
    const PixelReader read = readerFor(image);
    const std::int64_t width = rectWidth(window);
    // The part of each window row that the image covers; the rest is
    // transparent black.
    const std::int64_t coveredX1 = std::max<std::int64_t>(window.x1, image.bounds.x1);
    const std::int64_t coveredX2 = std::max(coveredX1, std::min<std::int64_t>(window.x2, image.bounds.x2));
    const std::int64_t before = (coveredX1 - window.x1) * kArgbBytes;
    const std::int64_t covered = (coveredX2 - coveredX1) * kArgbBytes;
    const std::int64_t after = width * kArgbBytes - before - covered;
    for (std::int64_t y = window.y1; y < window.y2; ++y) {
        std::uint8_t* out = destination + argbRowOffset(window, y);
        if (y < image.bounds.y1 || y >= image.bounds.y2 || covered == 0) {
            std::memset(out, 0, std::size_t(width * kArgbBytes));
            continue;
        }
        std::memset(out, 0, std::size_t(before));
        read(pixelAddress(image, coveredX1, y), out + before, coveredX2 - coveredX1);
        std::memset(out + before + covered, 0, std::size_t(after));
    }
    return true;
}

bool argbToHostImage(const std::uint8_t* rows, const HostImage& image, const OfxRectI& window)
{
    if (!isAddressable(image) || isInverted(window) || !liesInside(window, image.bounds))
        return false;
    if (isEmpty(window))
        return true;
    const PixelWriter write = writerFor(image);
    const std::int64_t width = rectWidth(window);
    for (std::int64_t y = window.y1; y < window.y2; ++y)
        write(rows + argbRowOffset(window, y), pixelAddress(image, window.x1, y), width);
    return true;
}

}  // namespace Pentimor::OFX
