#pragma once

#include "VRPC/ChannelFileRemover.h"
#include "VRPC/ChannelLayout.h"
#include "VRPC/ChannelSemaphore.h"
#include "VRPC/MappedChannelFile.h"

#include <cstdint>
#include <string>

namespace Orvel::VRPC {

// One direction of a VRPC connection: a channel file mapped by both processes
// that holds one message at a time. The creator (the Master) makes the file
// and removes it at the end; the other side only opens it.
class Pump {
public:
    Pump(const std::string& path, bool creator);
    Pump(const Pump&) = delete;
    Pump& operator=(const Pump&) = delete;
    ~Pump();

    const std::string& path() const { return path_; }

    // Writer's semaphore: free for the next message.
    ChannelSemaphore emptySemaphore() const { return ChannelSemaphore(&header_->s_empty); }
    // Reader's semaphore: a message waits.
    ChannelSemaphore fullSemaphore() const { return ChannelSemaphore(&header_->s_full); }

    bool isShut() const;
    // Marks the channel shut and wakes every reader and writer waiting on it.
    void shutdown();
    // Wakes every waiter without changing the channel, so it re-checks its state.
    void wakeAll() const;

    // The process id in the writer-pid field, or 0 when the field holds no
    // process id (never written, or out of range).
    std::int64_t writerPid() const;
    void setWriterPid(std::int64_t pid);

    // Removes the channel file now (the mapping stays), while its path still
    // names the mapped file: for a side whose peer, the file's creator, has
    // ended without removing it.
    void removeFile();

    // A copy of the message header; each field is read from the shared memory once.
    MessageHeader messageHeader() const;
    const char* payload() const;
    // Writes a message into the channel; the caller holds the writer's
    // semaphore and has checked the size against the capacity.
    void writeMessage(std::uint64_t replyTo, std::uint64_t waiter, std::int32_t type, const void* data,
                      std::int32_t size);

private:
    ChannelFileRemover remover_;
    std::string path_;
    bool creator_;
    MappedChannelFile file_;
    PumpHeader* header_;
};

}  // namespace Orvel::VRPC
