/*
 * Copies pixel rows between two layouts of the same size: one block copy when both sides are
 * packed, else one memcpy per row.
 */
#include "plugins/common/PlainRows.h"

#include <cstring>
#include <stdexcept>

namespace Pentimor::Plugins {

void copyRows(const ConstRows& from, const Rows& to, std::size_t pixelBytes)
{
    if (from.width != to.width || from.height != to.height)
        throw std::invalid_argument("copyRows() - the rows differ in size");
    if (from.width <= 0 || from.height <= 0)
        return;
    const std::size_t rowLength = std::size_t(from.width) * pixelBytes;
    const auto packed = static_cast<std::ptrdiff_t>(rowLength);
    // Packed means rowBytes equals width × pixelBytes; for example, 100 pixels of 4 bytes need
    // 400. Only then are the rows one contiguous block.
    if (from.rowBytes == packed && to.rowBytes == packed) {
        std::memcpy(to.base, from.base, rowLength * std::size_t(from.height));
        return;
    }
    for (std::int32_t row = 0; row < from.height; ++row)
        std::memcpy(to.base + row * to.rowBytes, from.base + row * from.rowBytes, rowLength);
}

}  // namespace Pentimor::Plugins
