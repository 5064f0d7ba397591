#pragma once

#include "tools/stop-signals/StopSignals.h"

#include "VRPC/FileDescriptor.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Pentimor::HostSupport {

// For a host whose plug-in sets itself up in a call that offers the plug-in
// no way to hear of a stop (an OpenFX load action has no instance to ask for
// an abort). While it lives, a stop signal ends the processes this process
// started (the render application the plug-in starts is one), and a thread of
// its own keeps ending every one started after the stop: the plug-in's wait
// for its application ends at once, as at any end of the application, and
// the call returns. From the stop on, standard error is silenced until it
// goes: what the plug-in reports then follows from the stop (its log keeps
// it).
class StopDuringStartUp {
public:
    explicit StopDuringStartUp(StopSignals& stop);
    // Returns once no child is being ended any more; standard error is back.
    ~StopDuringStartUp();
    StopDuringStartUp(const StopDuringStartUp&) = delete;
    StopDuringStartUp& operator=(const StopDuringStartUp&) = delete;

private:
    void stopped();
    void endChildrenUntilReleased();

    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
    // Standard error as it was before it was silenced.
    std::optional<Orvel::VRPC::FileDescriptor> savedError_;
    std::thread ender_;
    std::optional<ScopedStopAction> action_;
};

}  // namespace Pentimor::HostSupport
