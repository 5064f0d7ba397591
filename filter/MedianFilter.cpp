#include "filter/MedianFilter.h"

#include "filter/ChannelLayout.h"
#include "filter/MedianBitSearch.h"
#include "filter/ParallelRows.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Pentimor::Filter {

namespace {

// A 256-bin histogram of the current window with its median and the number of
// window values below the median. Values enter and leave in pairs as the
// window slides; rebalance() then moves the median to its new place. Used as
// a local object so that the median and the count stay in registers.
class SlidingMedian
{
public:
    explicit SlidingMedian(int rank) : m_rank(rank) {}

    void add(std::uint8_t value) { ++m_bins[value]; }

    // After the first window has been added in full: the smallest value whose
    // cumulative count reaches the rank.
    void settle()
    {
        int sum = 0;
        int v = 0;
        while (sum + m_bins[v] < m_rank)
            sum += m_bins[v++];
        m_median = v;
        m_below = sum;
    }

    // Without a branch: equal values leave the bins and the count as they were.
    void replace(std::uint8_t leaving, std::uint8_t entering)
    {
        --m_bins[leaving];
        ++m_bins[entering];
        m_below += (entering < m_median) - (leaving < m_median);
    }

    void rebalance()
    {
        int median = m_median;
        int below = m_below;
        while (below >= m_rank)
            below -= m_bins[--median];
        while (below + m_bins[median] < m_rank)
            below += m_bins[median++];
        m_median = median;
        m_below = below;
    }

    int median() const { return m_median; }

private:
    int m_rank;
    int m_median = 0;
    int m_below = 0;
    int m_bins[256] = {};
};

constexpr int kColourChannels = 3;

// The red, green and blue channels of the frame, each in a plane of its own
// with the frame's edges replicated outward by the radii.
class PaddedChannels
{
public:
    PaddedChannels(int width, int height, int radiusX, int radiusY)
        : m_width(width), m_height(height), m_radiusX(radiusX), m_radiusY(radiusY),
          m_stride(width + 2 * radiusX), m_rows(height + 2 * radiusY),
          m_values(kColourChannels * static_cast<std::size_t>(m_stride)
                   * static_cast<std::size_t>(m_rows))
    {
    }

    int rows() const { return m_rows; }

    // Fills the padded rows rowBegin..rowEnd - 1 of every channel; channel c
    // is read from byte channelBytes[c] of each pixel, pixels pixelBytes apart.
    void load(const std::uint8_t *src, int pixelBytes, const int (&channelBytes)[kColourChannels],
              int rowBegin, int rowEnd)
    {
        const std::size_t pixelStep = static_cast<std::size_t>(pixelBytes);
        for (int y = rowBegin; y < rowEnd; ++y) {
            const int sy = std::clamp(y - m_radiusY, 0, m_height - 1);
            const std::uint8_t *srcRow = src
                + static_cast<std::size_t>(sy) * static_cast<std::size_t>(m_width) * pixelStep;
            for (int c = 0; c < kColourChannels; ++c) {
                const std::uint8_t *in = srcRow + channelBytes[c];
                std::uint8_t *row = rowData(c, y);
                std::fill(row, row + m_radiusX, in[0]);
                for (int x = 0; x < m_width; ++x)
                    row[m_radiusX + x] = in[static_cast<std::size_t>(x) * pixelStep];
                std::fill(row + m_radiusX + m_width, row + m_stride,
                          in[static_cast<std::size_t>(m_width - 1) * pixelStep]);
            }
        }
    }

    const std::uint8_t *rowData(int channel, int y) const
    {
        return m_values.data() + rowOffset(channel, y);
    }
    std::uint8_t *rowData(int channel, int y) { return m_values.data() + rowOffset(channel, y); }
    std::ptrdiff_t stride() const { return m_stride; }

private:
    std::size_t rowOffset(int channel, int y) const
    {
        return (static_cast<std::size_t>(channel) * static_cast<std::size_t>(m_rows)
                + static_cast<std::size_t>(y))
            * static_cast<std::size_t>(m_stride);
    }

    int m_width;
    int m_height;
    int m_radiusX;
    int m_radiusY;
    int m_stride;
    int m_rows;
    std::vector<std::uint8_t> m_values;
};

// Medians of the rows rowBegin..rowEnd - 1 of one padded channel, window by
// window in serpentine order: the first row left to right, one step down, the
// next right to left, and so on. Each move swaps the leaving column or row for
// the entering one, so a pixel costs histogram updates in proportion to the
// window's side, not its area. A median depends on its window only, so blocks
// of rows can be done apart.
void medianOfRows(const PaddedChannels &padded, int channel, int width, int rowBegin, int rowEnd,
                  int radiusX, int radiusY, float *plane)
{
    const int sideX = 2 * radiusX + 1;
    const int sideY = 2 * radiusY + 1;
    SlidingMedian window((sideY * sideX + 1) / 2);
    for (int y = rowBegin; y < rowBegin + sideY; ++y) {
        const std::uint8_t *row = padded.rowData(channel, y);
        for (int x = 0; x < sideX; ++x)
            window.add(row[x]);
    }
    window.settle();

    // The window's top-left corner in the padded channel equals the pixel.
    const std::ptrdiff_t stride = padded.stride();
    auto store = [&](int x, int y) {
        plane[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4 + channel] =
            static_cast<float>(window.median());
    };
    // Swaps column `leaving` for column `entering` over the window rows from top.
    auto moveColumn = [&](int top, int leaving, int entering) {
        const std::uint8_t *p = padded.rowData(channel, top);
        for (int k = 0; k < sideY; ++k, p += stride)
            window.replace(p[leaving], p[entering]);
        window.rebalance();
    };

    for (int y = rowBegin; y < rowEnd; ++y) {
        const bool leftToRight = (y - rowBegin) % 2 == 0;
        if (y > rowBegin) {
            const int x = leftToRight ? 0 : width - 1;
            const std::uint8_t *leaving = padded.rowData(channel, y - 1) + x;
            const std::uint8_t *entering = padded.rowData(channel, y - 1 + sideY) + x;
            for (int k = 0; k < sideX; ++k)
                window.replace(leaving[k], entering[k]);
            window.rebalance();
        }
        if (leftToRight) {
            store(0, y);
            for (int x = 1; x < width; ++x) {
                moveColumn(y, x - 1, x - 1 + sideX);
                store(x, y);
            }
        } else {
            store(width - 1, y);
            for (int x = width - 2; x >= 0; --x) {
                moveColumn(y, x + sideX, x);
                store(x, y);
            }
        }
    }
}

} // namespace

void medianFilter(int width, int height, int radiusX, int radiusY, const ChannelLayout &layout,
                  const std::uint8_t *src, float *plane)
{
    if (width <= 0 || height <= 0)
        return;
    const int channelBytes[kColourChannels] = {layout.map[ChannelRed], layout.map[ChannelGreen],
                                               layout.map[ChannelBlue]};
    PaddedChannels padded(width, height, radiusX, radiusY);
    parallelRows(padded.rows(), [&](int rowBegin, int rowEnd) {
        padded.load(src, layout.count, channelBytes, rowBegin, rowEnd);
    });
    const int lanes = medianSearchLanes(width, radiusX, radiusY);
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        for (int c = 0; c < kColourChannels; ++c) {
            if (lanes > 0)
                searchMedianRows(padded.rowData(c, 0), padded.stride(), width, rowBegin, rowEnd,
                                 radiusX, radiusY, plane, c, lanes);
            else
                medianOfRows(padded, c, width, rowBegin, rowEnd, radiusX, radiusY, plane);
        }
    });
}

} // namespace Pentimor::Filter
