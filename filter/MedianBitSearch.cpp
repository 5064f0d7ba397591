#include "filter/MedianBitSearch.h"

#include <algorithm>
#include <cstring>

namespace Pentimor::Filter {

namespace {

// Counts of a window's values are kept in one byte per pixel.
constexpr int kMaxWindowValues = 255;

typedef std::uint8_t Bytes16 __attribute__((vector_size(16)));
typedef std::uint8_t Bytes32 __attribute__((vector_size(32)));

int windowValues(int radiusX, int radiusY)
{
    return (2 * radiusX + 1) * (2 * radiusY + 1);
}

// Writes to medians the medians of the pixels whose windows have their
// top-left corners at top, top + 1, ..., one per byte of Bytes. threshold: in
// every byte, the fewest window values at or above a candidate for the median
// to be at least that candidate. Always inlined, so each caller compiles it
// for its own instruction set (vectors pass by reference for the same reason).
template <typename Bytes>
[[gnu::always_inline]] inline void searchLanes(const std::uint8_t *top, std::ptrdiff_t stride,
                                               int sideX, int sideY, const Bytes &threshold,
                                               Bytes &medians)
{
    Bytes median = {};
    for (int bit = 0x80; bit != 0; bit >>= 1) {
        const Bytes candidate = median | static_cast<std::uint8_t>(bit);
        Bytes notBelow = {};
        const std::uint8_t *row = top;
        for (int dy = 0; dy < sideY; ++dy, row += stride) {
            for (int dx = 0; dx < sideX; ++dx) {
                Bytes value;
                std::memcpy(&value, row + dx, sizeof value);
                // A true comparison is -1 in its byte.
                notBelow -= reinterpret_cast<Bytes>(value >= candidate);
            }
        }
        const Bytes keep = reinterpret_cast<Bytes>(notBelow >= threshold);
        median |= keep & static_cast<std::uint8_t>(bit);
    }
    medians = median;
}

template <typename Bytes>
[[gnu::always_inline]] inline void searchRows(const std::uint8_t *padded, std::ptrdiff_t stride,
                                              int width, int rowBegin, int rowEnd, int radiusX,
                                              int radiusY, float *plane, int channel)
{
    constexpr int lanes = sizeof(Bytes);
    const int values = windowValues(radiusX, radiusY);
    const int rank = (values + 1) / 2;
    // Fewer than rank values below the candidate: at least values - rank + 1
    // at or above it.
    Bytes threshold = {};
    threshold += static_cast<std::uint8_t>(values - rank + 1);
    for (int y = rowBegin; y < rowEnd; ++y) {
        for (int group = 0; group < width; group += lanes) {
            // The last group ends at the row's end, repeating a few pixels.
            const int x = std::min(group, width - lanes);
            Bytes medians;
            searchLanes(padded + y * stride + x, stride, 2 * radiusX + 1, 2 * radiusY + 1,
                        threshold, medians);
            float *out = plane
                + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4 + channel;
            for (int lane = 0; lane < lanes; ++lane)
                out[4 * lane] = static_cast<float>(medians[lane]);
        }
    }
}

void searchRows16(const std::uint8_t *padded, std::ptrdiff_t stride, int width, int rowBegin,
                  int rowEnd, int radiusX, int radiusY, float *plane, int channel)
{
    searchRows<Bytes16>(padded, stride, width, rowBegin, rowEnd, radiusX, radiusY, plane, channel);
}

#if defined(__x86_64__)
#define PENTIMOR_MEDIAN_AVX2 1

[[gnu::target("avx2")]] void searchRows32(const std::uint8_t *padded, std::ptrdiff_t stride,
                                          int width, int rowBegin, int rowEnd, int radiusX,
                                          int radiusY, float *plane, int channel)
{
    searchRows<Bytes32>(padded, stride, width, rowBegin, rowEnd, radiusX, radiusY, plane, channel);
}
#endif

bool hasAvx2()
{
#if defined(PENTIMOR_MEDIAN_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
#else
    return false;
#endif
}

} // namespace

int medianSearchLanes(int width, int radiusX, int radiusY)
{
    if (radiusX > kMaxWindowValues || radiusY > kMaxWindowValues
        || windowValues(radiusX, radiusY) > kMaxWindowValues)
        return 0;
    if (width >= 32 && hasAvx2())
        return 32;
    return width >= 16 ? 16 : 0;
}

void searchMedianRows(const std::uint8_t *padded, std::ptrdiff_t stride, int width, int rowBegin,
                      int rowEnd, int radiusX, int radiusY, float *plane, int channel, int lanes)
{
#if defined(PENTIMOR_MEDIAN_AVX2)
    if (lanes == 32) {
        searchRows32(padded, stride, width, rowBegin, rowEnd, radiusX, radiusY, plane, channel);
        return;
    }
#endif
    searchRows16(padded, stride, width, rowBegin, rowEnd, radiusX, radiusY, plane, channel);
}

} // namespace Pentimor::Filter
