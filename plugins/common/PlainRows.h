#pragma once

#include <cstddef>
#include <cstdint>

namespace Pentimor::Plugins {

// Pixel rows in memory as a host hands them: `height` rows of `width` pixels,
// row r beginning at base + r × rowBytes. Rows may have a gap between them
// (rowBytes larger than the pixels of one row).
template <typename Byte>
struct BasicRows {
    Byte* base = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::ptrdiff_t rowBytes = 0;
};

using Rows = BasicRows<std::uint8_t>;
using ConstRows = BasicRows<const std::uint8_t>;

// Copies the rows of `from` into `to`, width × pixelBytes bytes of each row:
// one block copy when neither side has a gap between its rows, else row by
// row. Throws std::invalid_argument when the two differ in width or height.
void copyRows(const ConstRows& from, const Rows& to, std::size_t pixelBytes);

}  // namespace Pentimor::Plugins
