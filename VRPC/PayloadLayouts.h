#pragma once

#include <cstddef>
#include <cstdint>

// Fixed heads of the message payloads that carry more than one field. All
// integers are little-endian; the two processes share one machine.
namespace Orvel::VRPC {

// The first 40 bytes of an M2S_Render payload; then the values text
// (textLength bytes) and the pixel rows (height rows of width × 4 ×
// bytesPerChannel bytes, channels A, R, G, B, top row first).
struct RenderRequestHeader {
    std::int32_t width;
    std::int32_t height;
    std::int32_t sampleXNumerator;
    std::uint32_t sampleXDenominator;
    std::int32_t sampleYNumerator;
    std::uint32_t sampleYDenominator;
    std::int32_t time;
    std::int32_t timeStep;
    std::int32_t textLength;
    std::uint8_t paramCount;
    std::uint8_t bytesPerChannel;  // 1 for 8-bit rows, 2 for 16-bit rows
    std::uint8_t reserved[2];
};

// The first 8 bytes of an S2M_Rendered payload; then the painted rows in the
// layout of the request's rows.
struct RenderReplyHeader {
    std::int32_t status;  // 0 when the frame was rendered
    std::uint8_t reserved[4];
};

// The first 12 bytes of an M2S_ParamChanged payload; then the values text.
struct ParamChangedHeader {
    std::int32_t changedId;  // -1 when no single parameter can be named
    std::int32_t width;
    std::int32_t height;
};

static_assert(sizeof(RenderRequestHeader) == 40);
static_assert(offsetof(RenderRequestHeader, width) == 0);
static_assert(offsetof(RenderRequestHeader, height) == 4);
static_assert(offsetof(RenderRequestHeader, sampleXNumerator) == 8);
static_assert(offsetof(RenderRequestHeader, sampleXDenominator) == 12);
static_assert(offsetof(RenderRequestHeader, sampleYNumerator) == 16);
static_assert(offsetof(RenderRequestHeader, sampleYDenominator) == 20);
static_assert(offsetof(RenderRequestHeader, time) == 24);
static_assert(offsetof(RenderRequestHeader, timeStep) == 28);
static_assert(offsetof(RenderRequestHeader, textLength) == 32);
static_assert(offsetof(RenderRequestHeader, paramCount) == 36);
static_assert(offsetof(RenderRequestHeader, bytesPerChannel) == 37);
static_assert(offsetof(RenderRequestHeader, reserved) == 38);

static_assert(sizeof(RenderReplyHeader) == 8);
static_assert(offsetof(RenderReplyHeader, status) == 0);
static_assert(offsetof(RenderReplyHeader, reserved) == 4);

static_assert(sizeof(ParamChangedHeader) == 12);
static_assert(offsetof(ParamChangedHeader, changedId) == 0);
static_assert(offsetof(ParamChangedHeader, width) == 4);
static_assert(offsetof(ParamChangedHeader, height) == 8);

}  // namespace Orvel::VRPC
