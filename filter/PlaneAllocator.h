#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

namespace Pentimor::Filter {

// Asks the kernel to back the whole huge pages inside a block of several
// megabytes with huge pages, before the block is first touched: a frame-sized
// plane then faults in a few hundred times instead of tens of thousands.
// Smaller blocks, and kernels that do not follow the advice, are left as
// they are.
void adviseHugePages(void *block, std::size_t bytes);

// The allocator of the filter's frame-sized buffers: operator new with the
// advice above.
template <typename T>
struct PlaneAllocator
{
    using value_type = T;

    PlaneAllocator() = default;
    template <typename U>
    PlaneAllocator(const PlaneAllocator<U> &)
    {
    }

    T *allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        void *block = ::operator new(n * sizeof(T));
        adviseHugePages(block, n * sizeof(T));
        return static_cast<T *>(block);
    }

    void deallocate(T *block, std::size_t) noexcept { ::operator delete(block); }

    friend bool operator==(const PlaneAllocator &, const PlaneAllocator &) { return true; }
    friend bool operator!=(const PlaneAllocator &, const PlaneAllocator &) { return false; }
};

template <typename T>
using PlaneVector = std::vector<T, PlaneAllocator<T>>;

} // namespace Pentimor::Filter
