/*
 * Builds a render request in one buffer sized up front: the header with its text length filled in,
 * then the values text, then zeroed room for the rows. rows() exposes that room as packed rows for
 * a conversion to write into. copyRowsFrom() fills it from a host's rows of the same size instead.
 */
#include "plugins/common/RenderRequestWriter.h"

#include "VRPC/ChannelLayout.h"

#include <cstring>
#include <stdexcept>

namespace Pentimor::Plugins {

namespace VRPC = Orvel::VRPC;

namespace {

constexpr std::uint64_t kChannelsPerPixel = 4;

std::runtime_error frameTooLarge(const VRPC::RenderRequestHeader& header, std::uint64_t size)
{
    return std::runtime_error("a frame of " + std::to_string(header.width) + " x " + std::to_string(header.height)
                              + " pixels needs a render request of " + std::to_string(size)
                              + " bytes, more than the " + std::to_string(VRPC::kLargestPayload)
                              + " bytes one message can carry");
}

}  // namespace

RenderRequestWriter::RenderRequestWriter(const VRPC::RenderRequestHeader& header, const std::string& valuesText)
    : width_(header.width)
    , height_(header.height)
    , pixelBytes_(kChannelsPerPixel * header.bytesPerChannel)
    , rowsOffset_(sizeof header + valuesText.size())
{
    if (header.width < 0 || header.height < 0)
        throw std::runtime_error("a frame of " + std::to_string(header.width) + " x "
                                 + std::to_string(header.height) + " pixels has no size");
    // Every factor is below 2^32 and the text below 2^63, so none of this wraps.
    const std::uint64_t rowsSize = std::uint64_t(header.width) * std::uint64_t(header.height) * pixelBytes_;
    const std::uint64_t size = std::uint64_t(rowsOffset_) + rowsSize;
    if (size > std::uint64_t(VRPC::kLargestPayload))
        throw frameTooLarge(header, size);

    // resize value-initialises the new chars, which leaves the rows zero until written.
    payload_.resize(size);
    VRPC::RenderRequestHeader written = header;
    // The caller's textLength is replaced, so it always matches the text that follows.
    written.textLength = static_cast<std::int32_t>(valuesText.size());
    std::memcpy(payload_.data(), &written, sizeof written);
    std::memcpy(payload_.data() + sizeof written, valuesText.data(), valuesText.size());
}

Rows RenderRequestWriter::rows()
{
    return Rows {reinterpret_cast<std::uint8_t*>(payload_.data() + rowsOffset_), width_, height_,
                 static_cast<std::ptrdiff_t>(std::size_t(width_) * pixelBytes_)};
}

void RenderRequestWriter::copyRowsFrom(const ConstRows& source)
{
    copyRows(source, rows(), pixelBytes_);
}

}  // namespace Pentimor::Plugins
