#pragma once

#include "filter/MatrixBase.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Pentimor::Filter {

// A matrix that owns its elements. Created zero-filled; used by value by the
// stage that needs it and never copied.
template <typename T>
class MatrixDynamic : public MatrixBase<T>
{
public:
    MatrixDynamic() = default;
    MatrixDynamic(std::int32_t width, std::int32_t height) { resize(width, height); }

    // Sets the size and grows or shrinks the storage to width x height elements:
    // kept elements keep their values in storage order, new ones are zero.
    void resize(std::int32_t width, std::int32_t height)
    {
        this->m_width = width;
        this->m_height = height;
        m_storage.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        this->m_data = m_storage.empty() ? nullptr : m_storage.data();
    }

    void fill(T value) { std::fill(m_storage.begin(), m_storage.end(), value); }

private:
    std::vector<T> m_storage;
};

} // namespace Pentimor::Filter

// The filter's stages and their tests also name the matrix by its older name.
namespace Orvel {
using Pentimor::Filter::MatrixDynamic;
} // namespace Orvel
