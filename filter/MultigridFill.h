#pragma once

#include "filter/MatrixDynamic.h"
#include "filter/PlaneAllocator.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace Pentimor::Filter {

// The multigrid machinery behind smoothPyramid and relaxMultigrid for values
// of type V (float, or FloatLanes to fill several fields over one mask at
// once; each lane gets exactly the arithmetic of a single float). Built once
// per mask: the pyramid of coarser masks and the buffers of every level are
// made here and reused by every cycle.
template <typename V>
class MultigridFill
{
public:
    // mask: 1 free, 0 fixed; it must outlive this object. Large levels run on
    // threads threads; 0: on the calling thread and the cores free when
    // smooth or relax starts. The values are the same on any number.
    explicit MultigridFill(const Orvel::MatrixDynamic<unsigned char> &mask, int threads = 0);

    // smoothPyramid on width x height values laid out like the mask.
    void smooth(V *values);

    // relaxMultigrid with the right-hand side rhs (null means all zero).
    void relax(V *values, const V *rhs);

private:
    struct Level
    {
        int width = 0;
        int height = 0;
        const unsigned char *mask = nullptr;
        Orvel::MatrixDynamic<unsigned char> ownMask; // all levels but the finest
        PlaneVector<V> rhs;        // right-hand side handed down from the finer level
        PlaneVector<V> correction; // correction computed for the finer level
        PlaneVector<V> start;      // start values handed down by smooth()
    };

    void smoothLevel(std::size_t level, V *values);
    void relaxLevel(std::size_t level, V *values, const V *rhs);
    int threadsFor(const Level &level) const;
    template <typename F>
    void inRowBlocks(int rows, const Level &level, F work) const;

    std::deque<Level> m_levels;
    std::vector<V> m_zeroRow;
    int m_threads;          // as given
    int m_levelThreads = 1; // for the current smooth or relax
};

} // namespace Pentimor::Filter
