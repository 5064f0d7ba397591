#pragma once

#include <cstdint>

namespace Pentimor::Filter {

// The filter's linear congruential generator. Every draw is one step followed by
// one reading of the new state: the 15-bit draw, the signed uniform or the sign
// bit. The picture depends on the exact order of draws, so callers keep it.
class FilterRandom
{
public:
    explicit FilterRandom(std::uint32_t state) : m_state(state) {}

    std::uint32_t state() const { return m_state; }

    // Advances the state by one step and returns the new state.
    std::uint32_t step()
    {
        m_state = m_state * 214013u + 2531011u;
        return m_state;
    }

    int draw15() { return draw15Of(step()); }
    float uniform() { return uniformOf(step()); }
    bool signBit() { return signBitOf(step()); }

    // The three readings of a state, for callers that take several steps at
    // once and read them afterwards.
    static int draw15Of(std::uint32_t s) { return static_cast<int>((s >> 16) & 0x7FFFu); }

    // 2 * draw15 / 32767 - 1 in single precision, from -1 to 1.
    static float uniformOf(std::uint32_t s)
    {
        return static_cast<float>((s >> 15) & 0xFFFEu) / 32767.0f - 1.0f;
    }

    static bool signBitOf(std::uint32_t s) { return (s & 0x10000u) != 0; }

private:
    std::uint32_t m_state;
};

} // namespace Pentimor::Filter
