#include "plugins/common/RenderReplyReader.h"

#include "VRPC/PayloadLayouts.h"

#include <cstring>

namespace Pentimor::Plugins {

namespace VRPC = Orvel::VRPC;

RenderReplyReader::RenderReplyReader(const VRPC::Message& reply, std::int32_t width, std::int32_t height,
                                     std::size_t pixelBytes)
    : reply_(reply)
    , width_(width)
    , height_(height)
    , pixelBytes_(pixelBytes)
{
    VRPC::RenderReplyHeader header {};
    if (reply.type != VRPC::S2M_Rendered || reply.payload.size() < sizeof header)
        return;
    std::memcpy(&header, reply.payload.data(), sizeof header);
    status_ = header.status;
    const std::uint64_t rowsSize =
        width > 0 && height > 0 ? std::uint64_t(width) * std::uint64_t(height) * pixelBytes : 0;
    answered_ = reply.payload.size() - sizeof header >= rowsSize;
}

ConstRows RenderReplyReader::rows() const
{
    if (!painted())
        return {};
    const auto* base =
        reinterpret_cast<const std::uint8_t*>(reply_.payload.data() + sizeof(VRPC::RenderReplyHeader));
    return ConstRows {base, width_, height_, static_cast<std::ptrdiff_t>(std::size_t(width_) * pixelBytes_)};
}

bool RenderReplyReader::copyRowsTo(const Rows& target) const
{
    if (!painted())
        return false;
    copyRows(rows(), target, pixelBytes_);
    return true;
}

}  // namespace Pentimor::Plugins
