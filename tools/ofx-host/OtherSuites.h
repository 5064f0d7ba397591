#pragma once

#include "EffectHandles.h"

#include "hostapi/ofx/OfxInteractSuite.h"
#include "hostapi/ofx/OfxMemorySuite.h"
#include "hostapi/ofx/OfxMessageSuite.h"
#include "hostapi/ofx/OfxMultiThreadSuite.h"

#include <mutex>
#include <string>
#include <vector>

namespace Pentimor::OfxTestHost {

// Messages go to standard error, one write each ("ofx-host: <type>: <text>"),
// except those posted on a thread that keeps its messages.
const OfxMessageSuiteV1* messageSuite();

// While it lives, the messages the plug-in posts on the thread that made it
// are kept here instead of being written: those of one frame's render, which
// are shown with that frame's outcome. Those still kept at its end are dropped.
class KeptMessages {
public:
    KeptMessages();
    ~KeptMessages();
    KeptMessages(const KeptMessages&) = delete;
    KeptMessages& operator=(const KeptMessages&) = delete;

    // A message as it would have been written.
    void add(const std::string& line) { lines_ += line; }
    // The messages kept, as they would have been written.
    const std::string& text() const { return lines_; }

private:
    KeptMessages* previous_;
    std::string lines_;
};
// One message the plug-in posted: its type, its text and the kind of handle
// it came with.
struct PostedMessage {
    std::string type;
    std::string text;
    HandleKind handle;
};

// While it lives, every message the plug-in posts, on any thread, is noted
// here as well as written or kept. One lives at a time.
class MessageRecord {
public:
    MessageRecord();
    ~MessageRecord();
    MessageRecord(const MessageRecord&) = delete;
    MessageRecord& operator=(const MessageRecord&) = delete;

    void add(PostedMessage message);
    std::vector<PostedMessage> messages() const;

private:
    mutable std::mutex mutex_;
    std::vector<PostedMessage> messages_;
};

// Heap memory.
const OfxMemorySuiteV1* memorySuite();
// Threads of the host and recursive mutexes.
const OfxMultiThreadSuiteV1* multiThreadSuite();
// No viewer to draw in: every call is unsupported.
const OfxInteractSuiteV1* interactSuite();

}  // namespace Pentimor::OfxTestHost
