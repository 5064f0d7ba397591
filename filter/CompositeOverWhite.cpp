#include "filter/CompositeOverWhite.h"

#include "filter/ChannelLayout.h"

#include <algorithm>
#include <cstddef>

namespace Pentimor::Filter {

namespace {

// Qt's white: red, green, blue and alpha 255.
constexpr float kBackgroundAlpha = 255.0f / 255.0f;
constexpr float kBackgroundValue = 255.0f;

// Rounds half away from zero into 0..255; values out of range (and NaN, as 0)
// are held before the conversion, which is defined only inside int's range.
std::uint8_t roundToByte(float v)
{
    if (!(v >= 0.0f))
        return 0;
    if (v >= kBackgroundValue)
        return 255;
    return static_cast<std::uint8_t>(static_cast<int>(v + 0.5f));
}

} // namespace

void compositeOverWhite(const float *colour, const float *alpha, std::uint8_t *dst,
                        const ChannelLayout &layout, int width, int rowBegin, int rowEnd)
{
    const int channelByte[3] = {layout.map[ChannelRed], layout.map[ChannelGreen],
                                layout.map[ChannelBlue]};
    const std::size_t stride = static_cast<std::size_t>(layout.count);
    const std::size_t begin = static_cast<std::size_t>(rowBegin) * static_cast<std::size_t>(width);
    const std::size_t end = static_cast<std::size_t>(rowEnd) * static_cast<std::size_t>(width);
    for (std::size_t p = begin; p < end; ++p) {
        const float *out = colour + 4 * p;
        std::uint8_t *pixel = dst + stride * p;
        const float a = std::clamp(alpha[p], 0.0f, 1.0f);
        if (a > 0.0f) {
            const float b = (1.0f - a) * kBackgroundAlpha;
            for (int c = 0; c < 3; ++c)
                pixel[channelByte[c]] = roundToByte((out[c] * a + b * kBackgroundValue) / (a + b));
        } else {
            for (int c = 0; c < 3; ++c)
                pixel[channelByte[c]] = 255;
        }
    }
}

} // namespace Pentimor::Filter
