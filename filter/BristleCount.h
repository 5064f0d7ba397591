#pragma once

namespace Pentimor::Filter {

// Most bristles one stroke carries. Slider settings reach about 25,000 on
// the thickest strokes with the thinnest, densest hair; the cap bounds the
// work of one stroke for settings beyond any slider.
constexpr float kMaxBristleCount = 65536.0f;

// The bristle count of a stroke of the given thickness: density bristles per
// hair radius, plus one, truncated; held between 1 and kMaxBristleCount
// before the conversion so that it is always defined.
inline int bristleCountOf(float density, float thickness, float hair)
{
    const float count = density * thickness / hair + 1.0f;
    if (!(count >= 1.0f))
        return 1;
    return static_cast<int>(count < kMaxBristleCount ? count : kMaxBristleCount);
}

} // namespace Pentimor::Filter
