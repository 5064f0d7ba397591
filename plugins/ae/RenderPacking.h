#pragma once

#include "VRPC/Message.h"
#include "VRPC/PayloadLayouts.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Pentimor::AE {

// Host rows: `height` rows of `rowSize` bytes, each `rowBytes` after the one before.
struct HostRows {
    const std::uint8_t* base;
    std::int64_t rowSize;
    std::int64_t rowBytes;
    std::int32_t height;
};

// The M2S_Render payload: the header, the values text, the rows without gaps.
// Sizes are computed in 64 bits; a payload above what one message carries is
// refused before anything is allocated, with the sender's own error text.
std::vector<char> renderRequest(const Orvel::VRPC::RenderRequestHeader& header, std::string_view text,
                                const HostRows& rows);

// Copies the painted rows of an S2M_Rendered reply into the host rows. The
// reply's status when it is not 0; 512 for a missing, foreign or short
// reply (a failed render without rows included). Nothing is written unless
// the result is 0.
std::int32_t copyRenderedRows(const Orvel::VRPC::Message& reply, std::uint8_t* base, std::int64_t rowSize,
                              std::int64_t rowBytes, std::int32_t height);

}  // namespace Pentimor::AE
