#include "plugins/ae/RenderPacking.h"

#include "VRPC/ChannelLayout.h"

#include "hostapi/ae/Effect.h"

#include <cstring>
#include <stdexcept>

namespace Pentimor::AE {
namespace {

namespace VRPC = Orvel::VRPC;

void copyRows(std::uint8_t* to, std::int64_t toStride, const std::uint8_t* from, std::int64_t fromStride,
              std::int64_t rowSize, std::int32_t height)
{
    if (toStride == rowSize && fromStride == rowSize) {
        std::memcpy(to, from, static_cast<std::size_t>(rowSize * height));
        return;
    }
    for (std::int32_t row = 0; row < height; ++row)
        std::memcpy(to + row * toStride, from + row * fromStride, static_cast<std::size_t>(rowSize));
}

}  // namespace

std::vector<char> renderRequest(const VRPC::RenderRequestHeader& header, std::string_view text, const HostRows& rows)
{
    const std::int64_t rowsSize = rows.rowSize * rows.height;
    const std::int64_t size = std::int64_t(sizeof header) + std::int64_t(text.size()) + rowsSize;
    if (size > VRPC::kLargestPayload)
        throw std::runtime_error("send_message_sync -- too big data");
    std::vector<char> payload(static_cast<std::size_t>(size));
    char* out = payload.data();
    std::memcpy(out, &header, sizeof header);
    std::memcpy(out + sizeof header, text.data(), text.size());
    copyRows(reinterpret_cast<std::uint8_t*>(out + sizeof header + text.size()), rows.rowSize, rows.base,
             rows.rowBytes, rows.rowSize, rows.height);
    return payload;
}

std::int32_t copyRenderedRows(const VRPC::Message& reply, std::uint8_t* base, std::int64_t rowSize,
                              std::int64_t rowBytes, std::int32_t height)
{
    VRPC::RenderReplyHeader header{};
    const std::int64_t needed = std::int64_t(sizeof header) + rowSize * height;
    if (reply.type != VRPC::S2M_Rendered || std::int64_t(reply.payload.size()) < needed)
        return PF_Err_INTERNAL_STRUCT_DAMAGED;
    std::memcpy(&header, reply.payload.data(), sizeof header);
    if (header.status != 0)
        return header.status;
    copyRows(base, rowBytes, reinterpret_cast<const std::uint8_t*>(reply.payload.data() + sizeof header), rowSize,
             rowSize, height);
    return PF_Err_NONE;
}

}  // namespace Pentimor::AE
