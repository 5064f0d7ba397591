/*
 * Provides the message, memory, multi-thread and interact suites as static tables of free
 * functions. A message is formatted once and noted in whichever MessageRecord is live, through a
 * mutex-guarded global slot. It is then either appended to the calling thread's innermost
 * KeptMessages or written to standard error. KeptMessages objects chain per thread through
 * previous_, so they must end in the reverse order of their creation on their own thread.
 * Multi-threading starts one std::thread per index and joins them all, and each mutex is a heap
 * std::recursive_mutex behind an opaque handle.
 */
#include "OtherSuites.h"

#include "tools/host-support/ReasonText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Pentimor::OfxTestHost {
namespace {

// The messages of this thread are kept there instead of being written.
thread_local KeptMessages* keptMessages = nullptr;

// Where every message is noted too, when a record lives; the message suite, a
// plain function, has no session to ask.
struct RecordSlot {
    std::mutex mutex;
    MessageRecord* record = nullptr;
};

RecordSlot& recordSlot()
{
    // A function-local static is created on first use, and C++ makes that creation thread-safe.
    static RecordSlot slot;
    return slot;
}

void noteMessage(const void* handle, const char* type, const std::string& text)
{
    RecordSlot& slot = recordSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    // A null type is recorded as an empty string. The handle's kind comes from effectHandleKind.
    if (slot.record)
        slot.record->add({type ? type : "", text, effectHandleKind(handle)});
}

OfxStatus message(void* handle, const char* type, const char*, const char* format, ...)
{
    // A null format fails before the variable arguments are touched.
    if (!format)
        return kOfxStatFailed;
    va_list args;
    va_start(args, format);
    va_list measured;
    // vsnprintf consumes a va_list, so a copy measures the length first. The original then formats
    // into length + 1 bytes. A negative length leaves an empty one-byte buffer.
    va_copy(measured, args);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    std::vector<char> text(std::size_t(std::max(length, 0)) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    // The message is noted before it is kept or written, so the record holds kept messages too.
    noteMessage(handle, type, text.data());
    // One write: messages of frames painted at once never share a line.
    const std::string line =
        HostSupport::withReason(std::string("ofx-host: ") + (type ? type : "message"), text.data()) + "\n";
    if (keptMessages)
        keptMessages->add(line);
    else
        std::fwrite(line.data(), 1, line.size(), stderr);
    return kOfxStatOK;
}

const OfxMessageSuiteV1 kMessageSuite = {message};

OfxStatus memoryAlloc(void*, std::size_t bytes, void** data)
{
    if (!data)
        return kOfxStatErrBadHandle;
    *data = std::malloc(bytes == 0 ? 1 : bytes);
    return *data ? kOfxStatOK : kOfxStatErrMemory;
}

OfxStatus memoryFree(void* data)
{
    std::free(data);
    return kOfxStatOK;
}

const OfxMemorySuiteV1 kMemorySuite = {memoryAlloc, memoryFree};

// The host's own threads keep index 0 and "not spawned". Each worker sets its own copies before
// calling the function.
thread_local unsigned int threadIndex = 0;
thread_local bool spawnedThread = false;

OfxStatus multiThread(OfxThreadFunctionV1 function, unsigned int count, void* argument)
{
    if (!function)
        return kOfxStatFailed;
    std::vector<std::thread> threads;
    for (unsigned int index = 0; index < count; ++index) {
        // The lambda captures by value, so each thread gets its own index along with the shared
        // function, count and argument.
        threads.emplace_back([=] {
            threadIndex = index;
            spawnedThread = true;
            function(index, count, argument);
        });
    }
    // The call returns only after every worker has finished. With a count of 0 no thread starts
    // and the status is still kOfxStatOK.
    for (std::thread& thread : threads)
        thread.join();
    return kOfxStatOK;
}

OfxStatus multiThreadNumCPUs(unsigned int* count)
{
    if (!count)
        return kOfxStatErrBadHandle;
    *count = std::max(1u, std::thread::hardware_concurrency());
    return kOfxStatOK;
}

OfxStatus multiThreadIndex(unsigned int* index)
{
    if (!index)
        return kOfxStatErrBadHandle;
    *index = threadIndex;
    return kOfxStatOK;
}

int multiThreadIsSpawnedThread()
{
    return spawnedThread ? 1 : 0;
}

std::recursive_mutex* mutexOf(OfxMutexHandle handle)
{
    return reinterpret_cast<std::recursive_mutex*>(handle);
}

OfxStatus mutexCreate(OfxMutexHandle* handle, int lockCount)
{
    if (!handle)
        return kOfxStatErrBadHandle;
    // The new mutex is locked lockCount times by the creating thread. Because it is recursive, the
    // locks stack. A count of 0 or less leaves it unlocked.
    auto* mutex = new std::recursive_mutex;
    for (int count = 0; count < lockCount; ++count)
        mutex->lock();
    *handle = reinterpret_cast<OfxMutexHandle>(mutex);
    return kOfxStatOK;
}

OfxStatus mutexDestroy(const OfxMutexHandle handle)
{
    // Deleting a null handle does nothing.
    delete mutexOf(handle);
    return kOfxStatOK;
}

OfxStatus mutexLock(const OfxMutexHandle handle)
{
    if (!handle)
        return kOfxStatErrBadHandle;
    mutexOf(handle)->lock();
    return kOfxStatOK;
}

OfxStatus mutexUnLock(const OfxMutexHandle handle)
{
    if (!handle)
        return kOfxStatErrBadHandle;
    mutexOf(handle)->unlock();
    return kOfxStatOK;
}

OfxStatus mutexTryLock(const OfxMutexHandle handle)
{
    if (!handle)
        return kOfxStatErrBadHandle;
    // try_lock does not wait; a mutex held by another thread gives kOfxStatFailed.
    return mutexOf(handle)->try_lock() ? kOfxStatOK : kOfxStatFailed;
}

const OfxMultiThreadSuiteV1 kMultiThreadSuite = {
    multiThread, multiThreadNumCPUs, multiThreadIndex, multiThreadIsSpawnedThread, mutexCreate, mutexDestroy,
    mutexLock,   mutexUnLock,        mutexTryLock};

// Both action slots of the interact suite share this function.
OfxStatus interactUnsupported(OfxInteractHandle)
{
    return kOfxStatErrUnsupported;
}

OfxStatus interactGetPropertySet(OfxInteractHandle, OfxPropertySetHandle*)
{
    return kOfxStatErrUnsupported;
}

const OfxInteractSuiteV1 kInteractSuite = {interactUnsupported, interactUnsupported, interactGetPropertySet};

}  // namespace

KeptMessages::KeptMessages()
    : previous_(keptMessages)
{
    // This object becomes the thread's innermost keeper, and the destructor restores the one it
    // hid.
    keptMessages = this;
}

KeptMessages::~KeptMessages()
{
    keptMessages = previous_;
}

MessageRecord::MessageRecord()
{
    RecordSlot& slot = recordSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    // A newer record takes the slot, and destroying either record empties it. This is why only one
    // may live at a time.
    slot.record = this;
}

MessageRecord::~MessageRecord()
{
    RecordSlot& slot = recordSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.record = nullptr;
}

void MessageRecord::add(PostedMessage message)
{
    // Messages can arrive from any plug-in thread, so additions are guarded by the record's own
    // mutex.
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back(std::move(message));
}

std::vector<PostedMessage> MessageRecord::messages() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A copy is returned under the lock, so the caller never sees a vector being appended to.
    return messages_;
}

const OfxMessageSuiteV1* messageSuite()
{
    return &kMessageSuite;
}

const OfxMemorySuiteV1* memorySuite()
{
    return &kMemorySuite;
}

const OfxMultiThreadSuiteV1* multiThreadSuite()
{
    return &kMultiThreadSuite;
}

const OfxInteractSuiteV1* interactSuite()
{
    return &kInteractSuite;
}

}  // namespace Pentimor::OfxTestHost
