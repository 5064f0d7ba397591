#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <type_traits>
#include <vector>

namespace Pentimor::Filter {

// Asks the kernel to back the whole huge pages inside a block of several
// megabytes with huge pages, before the block is first touched: a frame-sized
// plane then faults in a few hundred times instead of tens of thousands.
// Smaller blocks, and kernels that do not follow the advice, are left as
// they are.
void adviseHugePages(void *block, std::size_t bytes);

// The allocator of the filter's frame-sized buffers: operator new with the
// advice above. A vector of it leaves the elements it makes uninitialised
// (default-initialised, which for the filter's plain values is no work): each
// such buffer is written in full by its first stage before anything reads it,
// so no thread spends time zeroing it, and its pages are first touched by
// the threads of that stage.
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

    // Construction with arguments is left to std::allocator_traits.
    template <typename U>
    void construct(U *element) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void *>(element)) U;
    }

    friend bool operator==(const PlaneAllocator &, const PlaneAllocator &) { return true; }
    friend bool operator!=(const PlaneAllocator &, const PlaneAllocator &) { return false; }
};

template <typename T>
using PlaneVector = std::vector<T, PlaneAllocator<T>>;

} // namespace Pentimor::Filter
