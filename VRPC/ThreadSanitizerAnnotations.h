#pragma once

// ThreadSanitizer sees only what happens inside one process. When the order
// of two threads of this process is kept by the peer process (the channel's
// semaphores live in a mapping the peer changes too), these calls tell it so.
// Without ThreadSanitizer they are empty.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace Orvel::VRPC {

inline void annotateAcquire([[maybe_unused]] void* address)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(address);
#endif
}

inline void annotateRelease([[maybe_unused]] void* address)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(address);
#endif
}

}  // namespace Orvel::VRPC
