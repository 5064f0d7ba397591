#pragma once

#include "filter/PlaneAllocator.h"

#include <cstddef>

namespace Pentimor::Filter {

// One working plane of the filter: single-precision floats, one entry (or one
// group of four for the colour planes) per pixel in row-major order, index
// p = y * width + x, zero-filled when created.
class FloatPlane
{
public:
    // Offsets of the channels within a four-channel pixel group.
    enum Channel { Red = 0, Green = 1, Blue = 2, Alpha = 3 };

    FloatPlane() = default;
    FloatPlane(int width, int height, int channels)
        : m_width(width), m_height(height), m_channels(channels),
          m_values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)
                   * static_cast<std::size_t>(channels), 0.0f)
    {
    }

    FloatPlane(FloatPlane &&) noexcept = default;
    FloatPlane &operator=(FloatPlane &&) noexcept = default;
    FloatPlane(const FloatPlane &) = delete;
    FloatPlane &operator=(const FloatPlane &) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int channels() const { return m_channels; }
    bool isEmpty() const { return m_values.empty(); }

    float *data() { return m_values.data(); }
    const float *data() const { return m_values.data(); }

    // The first value of pixel p (its group of channels).
    float *pixel(std::size_t p) { return m_values.data() + p * static_cast<std::size_t>(m_channels); }
    const float *pixel(std::size_t p) const
    {
        return m_values.data() + p * static_cast<std::size_t>(m_channels);
    }

    // Gives the memory back before the plane goes out of scope.
    void release()
    {
        PlaneVector<float>().swap(m_values);
        m_width = m_height = 0;
    }

private:
    int m_width = 0;
    int m_height = 0;
    int m_channels = 1;
    PlaneVector<float> m_values;
};

} // namespace Pentimor::Filter
