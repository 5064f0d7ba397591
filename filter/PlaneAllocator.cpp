/*
 * Implements the huge-page advice for plane buffers. The block is shrunk inward to 2 MiB
 * boundaries, and only the whole huge pages inside it are passed to madvise. The result of the
 * call is ignored.
 */
#include "filter/PlaneAllocator.h"

#include <sys/mman.h>

#include <cstdint>

namespace Pentimor::Filter {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Below this a block is not worth a system call.
constexpr std::size_t kMinAdvisedBytes = std::size_t{4} << 20;

} // namespace

void adviseHugePages(void *block, std::size_t bytes)
{
    if (bytes < kMinAdvisedBytes)
        return;
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(block);
    // first is begin rounded up to a 2 MiB boundary, and last is the end rounded down. For
    // example, a 5 MiB block starting at 1 MiB gives first = 2 MiB and last = 6 MiB, so 4 MiB are
    // advised.
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (first < last)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

} // namespace Pentimor::Filter
