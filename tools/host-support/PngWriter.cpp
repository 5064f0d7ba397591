/*
 * Encodes a frame as a PNG file in memory. subFilteredRows turns each row of alpha, red, green and
 * blue bytes into a Sub-filtered RGBA scanline, and encodeFrame compresses all scanlines into one
 * zlib stream with libdeflate. It then emits the signature, an IHDR chunk, the stream split into
 * IDAT chunks of at most 1 MiB, and IEND, each through appendChunk. encodePng refuses an empty
 * size and returns an empty array for any failure on the way.
 */
#include "tools/host-support/PngWriter.h"


#include <libdeflate.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace Pentimor::HostSupport {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kSubFilter = 1;
// libdeflate's fastest level: a file about the size zlib's fastest gives.
constexpr int kCompressionLevel = 1;
// The compressed picture is split into data chunks of at most this size.
constexpr std::size_t kDataChunkBytes = std::size_t {1} << 20;

struct CompressorRelease {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorRelease>;

void putBigEndian(std::uint8_t* out, std::uint32_t value)
{
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

// The frame's rows as PNG scanlines: a filter byte, then red, green, blue and
// alpha of every pixel, each byte less the same byte of the pixel to its left
// (modulo 256).
std::vector<std::uint8_t> subFilteredRows(const FrameImage& frame)
{
    const std::size_t pixelsPerRow = static_cast<std::size_t>(frame.width);
    const std::size_t lineBytes = 1 + 4 * pixelsPerRow;
    std::vector<std::uint8_t> lines(lineBytes * static_cast<std::size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y) {
        // Source rows are packed at 4 bytes per pixel with no padding, so the frame's pixels must
        // hold at least width × height × 4 bytes.
        const std::uint8_t* argb = frame.pixels.data() + static_cast<std::size_t>(y) * 4 * pixelsPerRow;
        std::uint8_t* line = lines.data() + static_cast<std::size_t>(y) * lineBytes;
        line[0] = kSubFilter;
        std::uint8_t* rgba = line + 1;
        // Starting from zero stores each row's first pixel unchanged; after that, reds of 10 and
        // 30 are stored as 10 and 20, and 5 then 3 as 5 and 254.
        std::uint8_t left[4] = {0, 0, 0, 0};
        for (std::size_t x = 0; x < pixelsPerRow; ++x) {
            // Reorders each pixel from the frame's alpha-first bytes to the RGBA order of colour
            // type 6.
            const std::uint8_t pixel[4] = {argb[4 * x + 1], argb[4 * x + 2], argb[4 * x + 3], argb[4 * x]};
            for (int c = 0; c < 4; ++c) {
                rgba[4 * x + c] = static_cast<std::uint8_t>(pixel[c] - left[c]);
                left[c] = pixel[c];
            }
        }
    }
    return lines;
}

// Appends one chunk: its length, type, data and the checksum of type and data.
void appendChunk(QByteArray& file, const char (&type)[5], const std::uint8_t* data, std::size_t length)
{
    std::uint8_t head[8];
    putBigEndian(head, static_cast<std::uint32_t>(length));
    std::copy(type, type + 4, head + 4);
    // The checksum covers the type and the data but not the length.
    std::uint32_t crc = libdeflate_crc32(0, head + 4, 4);
    if (length > 0)
        crc = libdeflate_crc32(crc, data, length);
    std::uint8_t tail[4];
    putBigEndian(tail, crc);
    file.append(reinterpret_cast<const char*>(head), int(sizeof head));
    if (length > 0)
        file.append(reinterpret_cast<const char*>(data), int(length));
    file.append(reinterpret_cast<const char*>(tail), int(sizeof tail));
}

QByteArray encodeFrame(const FrameImage& frame)
{
    const Compressor compressor(libdeflate_alloc_compressor(kCompressionLevel));
    if (!compressor)
        return {};
    const std::vector<std::uint8_t> lines = subFilteredRows(frame);
    // Sized to libdeflate's bound, so the compressed stream always fits; a result of 0 from the
    // compressor is still treated as failure.
    std::vector<std::uint8_t> compressed(libdeflate_zlib_compress_bound(compressor.get(), lines.size()));
    const std::size_t compressedBytes = libdeflate_zlib_compress(compressor.get(), lines.data(), lines.size(),
                                                                 compressed.data(), compressed.size());
    if (compressedBytes == 0)
        return {};

    std::uint8_t header[13] = {};
    putBigEndian(header, static_cast<std::uint32_t>(frame.width));
    putBigEndian(header + 4, static_cast<std::uint32_t>(frame.height));
    header[8] = kBitDepth;
    header[9] = kColourTypeRgba;
    // Compression, filter method and interlace stay 0: deflate, adaptive, none.

    QByteArray file;
    // Each IDAT chunk adds 12 bytes (length, type, checksum), and 64 more covers the signature,
    // IHDR, IEND and the first IDAT's framing; for example, 3 MiB compressed reserves 3 MiB plus
    // 100 bytes.
    file.reserve(int(compressedBytes + compressedBytes / kDataChunkBytes * 12 + 64));
    file.append(reinterpret_cast<const char*>(kSignature), int(sizeof kSignature));
    appendChunk(file, "IHDR", header, sizeof header);
    // For example, 2.5 MiB of compressed data gives IDAT chunks of 1 MiB, 1 MiB and 0.5 MiB.
    for (std::size_t offset = 0; offset < compressedBytes; offset += kDataChunkBytes)
        appendChunk(file, "IDAT", compressed.data() + offset, std::min(kDataChunkBytes, compressedBytes - offset));
    appendChunk(file, "IEND", nullptr, 0);
    return file;
}

}  // namespace

QByteArray encodePng(const FrameImage& frame)
{
    // Checked before anything is allocated, so a zero or negative size yields an empty result
    // rather than a file with no pixels.
    if (frame.width <= 0 || frame.height <= 0)
        return {};
    try {
        return encodeFrame(frame);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace Pentimor::HostSupport
