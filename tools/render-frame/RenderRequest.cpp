/*
 * Builds the render request payload for a frame and reads the painted frame back from the reply.
 * renderRequestPayload lays out a fixed header, the values text and the pixel rows back to back.
 * It checks the total against the largest payload one message carries before it allocates.
 * renderedFrame accepts only a rendered-type reply whose header reports status 0 and whose size is
 * exactly header plus rows. It then takes the remaining bytes as the frame's pixels, at the size
 * the caller gives.
 */
#include "RenderRequest.h"

#include "VRPC/ChannelLayout.h"
#include "VRPC/PayloadLayouts.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::uint64_t kBytesPerPixel = 4;
constexpr std::uint64_t kPayloadLimit = Orvel::VRPC::kLargestPayload;

}  // namespace

std::vector<char> renderRequestPayload(const FrameImage& frame, const std::string& valuesText)
{
    // Computed in 64 bits so that width × height × 4 cannot overflow int; a 1920 × 1080 frame
    // needs 8,294,400 bytes of rows.
    const std::uint64_t rowsSize = std::uint64_t(frame.width) * std::uint64_t(frame.height) * kBytesPerPixel;
    const std::uint64_t size = sizeof(Orvel::VRPC::RenderRequestHeader) + valuesText.size() + rowsSize;
    if (size > kPayloadLimit)
        throw std::runtime_error(fmt::format(
            "a frame of {:d} x {:d} pixels needs a render request of {:d} bytes, more than the {:d} bytes one "
            "message can carry",
            frame.width, frame.height, size, kPayloadLimit));

    Orvel::VRPC::RenderRequestHeader header{};
    header.width = frame.width;
    header.height = frame.height;
    header.sampleXNumerator = 1;
    header.sampleXDenominator = 1;
    header.sampleYNumerator = 1;
    header.sampleYDenominator = 1;
    header.textLength = static_cast<std::int32_t>(valuesText.size());
    header.bytesPerChannel = 1;

    // The buffer is sized once and filled in three copies, so its layout is exactly header, then
    // text, then rows.
    std::vector<char> payload(size);
    char* out = payload.data();
    std::memcpy(out, &header, sizeof header);
    out += sizeof header;
    std::memcpy(out, valuesText.data(), valuesText.size());
    out += valuesText.size();
    // Requires frame.pixels to hold at least width × height × 4 bytes; the copy reads that many
    // regardless of the vector's size.
    std::memcpy(out, frame.pixels.data(), rowsSize);
    return payload;
}

std::optional<FrameImage> renderedFrame(const Orvel::VRPC::Message& reply, int width, int height)
{
    Orvel::VRPC::RenderReplyHeader header{};
    if (reply.type != Orvel::VRPC::S2M_Rendered || reply.payload.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, reply.payload.data(), sizeof header);
    const std::size_t rowsSize = std::size_t(width) * std::size_t(height) * kBytesPerPixel;
    // The size must match exactly, so a successful reply with extra or missing bytes is also
    // refused.
    if (header.status != 0 || reply.payload.size() != sizeof header + rowsSize)
        return std::nullopt;
    FrameImage frame;
    frame.width = width;
    frame.height = height;
    // After the check above, this copies exactly rowsSize bytes.
    frame.pixels.assign(reply.payload.begin() + sizeof header, reply.payload.end());
    return frame;
}
