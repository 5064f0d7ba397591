#pragma once

#include <cstdint>

namespace Pentimor::Filter {

// A two-dimensional view of width x height elements, row-major without
// padding: element (x, y) is data[y * width + x]. The owning kind is
// MatrixDynamic; the destructor is the only virtual operation.
template <typename T>
class MatrixBase
{
public:
    virtual ~MatrixBase() = default;

    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }
    T *data() { return m_data; }
    const T *data() const { return m_data; }

    T &at(std::int32_t x, std::int32_t y) { return m_data[index(x, y)]; }
    const T &at(std::int32_t x, std::int32_t y) const { return m_data[index(x, y)]; }

    MatrixBase(const MatrixBase &) = delete;
    MatrixBase &operator=(const MatrixBase &) = delete;

protected:
    MatrixBase() = default;

    std::int64_t index(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::int64_t>(y) * m_width + x;
    }

    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    T *m_data = nullptr;
};

} // namespace Pentimor::Filter

// The filter's stages and their tests also name the matrix by its older name.
namespace Orvel {
using Pentimor::Filter::MatrixBase;
} // namespace Orvel
