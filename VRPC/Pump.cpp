/*
 * Maps one channel direction. The creator unlinks any old file, creates a new one and initialises
 * the shared header at its start. The other side only opens it. The semaphores, shutdown flag and
 * writer pid live in that header and are accessed with acquire/release atomics. One message header
 * and its payload sit at fixed offsets.
 */
#include "VRPC/Pump.h"

#include "VRPC/EraserThread.h"
#include "VRPC/ThunkLog.h"

#include <sys/stat.h>

#include <climits>
#include <cstring>

namespace Orvel::VRPC {
namespace {

bool fileExists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

MappedChannelFile createOrOpen(const std::string& path, bool creator)
{
    thunkLogDebug("Pump : %s\n", path.c_str());
    if (creator) {
        // A stale file of an earlier run may still carry the name.
        unlinkRetrying(path);
        return MappedChannelFile::create(path);
    }
    if (!fileExists(path))
        thunkLog("Pump ctor: \"%s\" not exists\n", path.c_str());
    return MappedChannelFile::open(path);
}

}  // namespace

Pump::Pump(const std::string& path, bool creator)
    : path_(path)
    , creator_(creator)
    , file_(createOrOpen(path, creator))
    , header_(reinterpret_cast<PumpHeader*>(file_.data()))
{
    if (creator_) {
        // empty starts at 1 so the first writer proceeds at once; full starts at 0 so a reader
        // waits for the first message.
        emptySemaphore().reset(1);
        fullSemaphore().reset(0);
        header_->capacity = kChannelCapacity;
        __atomic_store_n(&header_->shutdown, 0, __ATOMIC_RELEASE);
        __atomic_store_n(&header_->writerPid, 0, __ATOMIC_RELEASE);
    }
}

Pump::~Pump()
{
    if (creator_)
        remover_.removeAtEnd(path_, file_.createdIdentity());
}

bool Pump::isShut() const
{
    return __atomic_load_n(&header_->shutdown, __ATOMIC_ACQUIRE) != 0;
}

void Pump::shutdown()
{
    __atomic_store_n(&header_->shutdown, 1, __ATOMIC_RELEASE);
    // Posting both semaphores and then waking all waiters lets every blocked reader and writer
    // return and find the channel shut.
    fullSemaphore().post();
    emptySemaphore().post();
    wakeAll();
}

void Pump::wakeAll() const
{
    fullSemaphore().wakeAll();
    emptySemaphore().wakeAll();
}

std::int64_t Pump::writerPid() const
{
    const std::uint64_t pid = __atomic_load_n(&header_->writerPid, __ATOMIC_ACQUIRE);
    // A pid stored as -1 becomes 2^64 - 1 through setWriterPid's cast, which is above INT_MAX and
    // so reads back as 0.
    return pid <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<std::int64_t>(pid) : 0;
}

void Pump::setWriterPid(std::int64_t pid)
{
    __atomic_store_n(&header_->writerPid, static_cast<std::uint64_t>(pid), __ATOMIC_RELEASE);
}

void Pump::removeFile()
{
    if (file_.identity())
        removeChannelFile(path_, *file_.identity());
}

MessageHeader Pump::messageHeader() const
{
    MessageHeader header;
    std::memcpy(&header, file_.data() + kMessageHeaderOffset, sizeof header);
    return header;
}

const char* Pump::payload() const
{
    return file_.data() + kPayloadOffset;
}

void Pump::writeMessage(std::uint64_t replyTo, std::uint64_t waiter, std::int32_t type, const void* data,
                        std::int32_t size)
{
    auto* header = reinterpret_cast<MessageHeader*>(file_.data() + kMessageHeaderOffset);
    header->replyTo = replyTo;
    header->waiter = waiter;
    header->size = size;
    header->type = type;
    // With a size of 0 or below only the header is written, and data is not read.
    if (size > 0)
        std::memcpy(file_.data() + kPayloadOffset, data, static_cast<std::size_t>(size));
}

}  // namespace Orvel::VRPC
