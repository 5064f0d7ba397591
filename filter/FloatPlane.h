#pragma once

#include "filter/PlaneAllocator.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace Pentimor::Filter {

// One working plane of the filter: single-precision floats, one entry (or one
// group of four for the colour planes) per pixel in row-major order, index
// p = y * width + x.
class FloatPlane
{
public:
    // Offsets of the channels within a four-channel pixel group.
    enum Channel { Red = 0, Green = 1, Blue = 2, Alpha = 3 };

    FloatPlane() = default;
    // A plane of zeros.
    FloatPlane(int width, int height, int channels)
        : FloatPlane(uninitialised(width, height, channels))
    {
        std::fill_n(m_values.get(), valueCount(), 0.0f);
    }

    // A plane whose values are whatever the allocation holds, for a plane
    // whose first stage writes every value before any is read: no thread
    // spends time zeroing it, and its pages are first touched by the threads
    // of that stage.
    static FloatPlane uninitialised(int width, int height, int channels)
    {
        FloatPlane plane;
        plane.m_width = width;
        plane.m_height = height;
        plane.m_channels = channels;
        if (const std::size_t count = plane.valueCount(); count > 0)
            plane.m_values.reset(PlaneAllocator<float>().allocate(count));
        return plane;
    }

    FloatPlane(FloatPlane &&) noexcept = default;
    FloatPlane &operator=(FloatPlane &&) noexcept = default;
    FloatPlane(const FloatPlane &) = delete;
    FloatPlane &operator=(const FloatPlane &) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int channels() const { return m_channels; }
    bool isEmpty() const { return !m_values; }

    float *data() { return m_values.get(); }
    const float *data() const { return m_values.get(); }

    // The first value of pixel p (its group of channels).
    float *pixel(std::size_t p)
    {
        return m_values.get() + p * static_cast<std::size_t>(m_channels);
    }
    const float *pixel(std::size_t p) const
    {
        return m_values.get() + p * static_cast<std::size_t>(m_channels);
    }

    // Gives the memory back before the plane goes out of scope.
    void release()
    {
        m_values.reset();
        m_width = m_height = 0;
    }

private:
    struct Release
    {
        void operator()(float *values) const noexcept
        {
            PlaneAllocator<float>().deallocate(values, 0);
        }
    };

    std::size_t valueCount() const
    {
        return static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)
            * static_cast<std::size_t>(m_channels);
    }

    int m_width = 0;
    int m_height = 0;
    int m_channels = 1;
    std::unique_ptr<float[], Release> m_values;
};

} // namespace Pentimor::Filter
