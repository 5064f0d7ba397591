/*
 * Reads the answer to a render request. The constructor checks once that it is an S2M_Rendered
 * message holding its header and a whole frame of rows, and keeps its status. painted() then gates
 * the rest: rows() points into the reply's own payload just past the header, copyRowsTo() hands
 * those rows to copyRows, and failureText() checks in turn why no rows can be taken.
 */
#include "plugins/common/RenderReplyReader.h"

#include "VRPC/PayloadLayouts.h"

#include <algorithm>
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
    // A wrong type or a short payload leaves answered_ false and status_ 0, so painted() is false.
    if (reply.type != VRPC::S2M_Rendered || reply.payload.size() < sizeof header)
        return;
    std::memcpy(&header, reply.payload.data(), sizeof header);
    status_ = header.status;
    const std::uint64_t rowsSize =
        width > 0 && height > 0 ? std::uint64_t(width) * std::uint64_t(height) * pixelBytes : 0;
    // Bytes beyond the rows are allowed; for example, 2 × 2 pixels of 4 bytes need at least 16
    // bytes after the header.
    answered_ = reply.payload.size() - sizeof header >= rowsSize;
}

namespace {

// A reason longer than this is cut: it goes into a host's message.
constexpr std::size_t kLongestReason = 400;

// The reason text of a failed answer: up to its first zero byte, at most
// kLongestReason bytes, control characters as blanks.
std::string reasonText(const char* text, std::size_t size)
{
    std::string reason(text, std::min(size, kLongestReason));
    // find returns npos when there is no zero byte, so min keeps the whole cut text.
    reason.resize(std::min(reason.size(), reason.find('\0')));
    for (char& c : reason) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    }
    return reason;
}

}  // namespace

std::string RenderReplyReader::failureText() const
{
    if (painted())
        return {};
    if (reply_.type != VRPC::S2M_Rendered)
        return "the render application answered the frame with message " + std::to_string(reply_.type);
    if (reply_.payload.size() < sizeof(VRPC::RenderReplyHeader))
        return "the render application's answer to the frame is incomplete";
    // Here the type and header are right but fewer bytes than the frame's rows came.
    if (status_ == 0)
        return "the render application's answer holds only part of the frame";
    const std::string reason = reasonText(reply_.payload.data() + sizeof(VRPC::RenderReplyHeader),
                                          reply_.payload.size() - sizeof(VRPC::RenderReplyHeader));
    return "the render application did not paint the frame: "
        + (reason.empty() ? "status " + std::to_string(status_) : reason);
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
