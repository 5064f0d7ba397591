#pragma once

#include "plugins/common/PlainRows.h"

#include "VRPC/PayloadLayouts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pentimor::Plugins {

// The payload of one M2S_Render request: the 40-byte header, the values text
// and the frame's rows, packed top row first, 4 × bytesPerChannel bytes per
// pixel (A, R, G, B).
class RenderRequestWriter {
public:
    // Checks, in 64 bits and before allocating, that the header, the text and
    // the rows of a frame of header.width × header.height pixels fit into one
    // message; throws std::runtime_error naming the frame's size, the bytes
    // it needs and the limit when they do not (or when a size is negative).
    // Then lays out the header, with the text's length filled in, and the
    // text; the rows are zero until written.
    RenderRequestWriter(const Orvel::VRPC::RenderRequestHeader& header, const std::string& valuesText);

    std::size_t pixelBytes() const { return pixelBytes_; }

    // The request's rows, for a conversion to write into.
    Rows rows();

    // Copies a host's rows of the header's size into the request.
    void copyRowsFrom(const ConstRows& source);

    const std::vector<char>& payload() const { return payload_; }

private:
    std::int32_t width_;
    std::int32_t height_;
    std::size_t pixelBytes_;
    std::size_t rowsOffset_;
    std::vector<char> payload_;
};

}  // namespace Pentimor::Plugins
