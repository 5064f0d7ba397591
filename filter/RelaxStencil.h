#pragma once

#include <type_traits>

namespace Pentimor::Filter {

// The five-point stencil shared by the relaxation sweeps and the residual of
// k * M(p) - (sum of the existing up, left, right and down neighbours) = R(p).

// The neighbours of one row's elements: up and down rows when present. The
// neighbour sum runs in the order up, left, right, down from 0, absent
// neighbours left out.
template <typename V, bool HasUp, bool HasDown>
struct Neighbours
{
    static constexpr int vertical = int(HasUp) + int(HasDown);

    const V *up;
    const V *down;

    V sum(int x, const V *left, const V *right) const
    {
        V s{};
        if constexpr (HasUp)
            s = s + up[x];
        if (left)
            s = s + *left;
        if (right)
            s = s + *right;
        if constexpr (HasDown)
            s = s + down[x];
        return s;
    }

    // The same sum for an element with both a left and a right neighbour.
    V innerSum(int x, V left, V right) const
    {
        V s{};
        if constexpr (HasUp)
            s = s + up[x];
        s = s + left;
        s = s + right;
        if constexpr (HasDown)
            s = s + down[x];
        return s;
    }

    static int count(const V *left, const V *right)
    {
        return vertical + (left ? 1 : 0) + (right ? 1 : 0);
    }
};

// Calls rowFunction(y, hasUp, hasDown) for the rows rowBegin..rowEnd - 1 of a
// matrix of the given height, the flags as types so that the per-row work is
// compiled for each border case.
template <typename F>
void forEachRow(int rowBegin, int rowEnd, int height, F rowFunction)
{
    using Yes = std::true_type;
    using No = std::false_type;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const bool up = y > 0;
        const bool down = y + 1 < height;
        if (up && down)
            rowFunction(y, Yes{}, Yes{});
        else if (up)
            rowFunction(y, Yes{}, No{});
        else if (down)
            rowFunction(y, No{}, Yes{});
        else
            rowFunction(y, No{}, No{});
    }
}

} // namespace Pentimor::Filter
