#pragma once

#include <cstdint>
#include <string>

namespace Pentimor::Plugins {

// The render application as the child process of a master: how it is started,
// watched, adopted after the handshake and stopped.
class ApplicationChild {
public:
    virtual ~ApplicationChild() = default;

    // Starts the application with its three arguments unless it is already
    // there; true when a process was started for it. It may have ended again
    // by the time the call returns: how it ended is for the caller to ask
    // once it has been seen to end, never for this answer to hide. Throws
    // std::runtime_error "Main module '<path>' not found!" when its
    // executable is missing.
    virtual bool start() = 0;

    virtual bool isRunning() = 0;

    // The process id of the started application; 0 without one.
    virtual std::int64_t processIdentifier() = 0;

    // Takes the process id the application reported in its handshake.
    virtual void adopt(std::int64_t reportedPid) = 0;

    // Stops the application (a grace period to end by itself, then SIGTERM,
    // then SIGKILL; always reaped) and forgets it.
    virtual void stop() = 0;

    // Ends an application that no longer answers at once (SIGKILL) and
    // forgets it.
    virtual void kill() { stop(); }

    // A new descriptor, owned by the caller, that becomes readable as soon as
    // the application has ended; -1 where there is none.
    virtual int duplicateExitDescriptor() { return -1; }

    // How the application ended: "exited with status N", "was killed by
    // signal N", or "has ended" when that is unknown.
    virtual std::string endDescription() { return "has ended"; }

    // The application's own log file; "" for none.
    virtual std::string logPath() { return {}; }

protected:
    ApplicationChild() = default;
    ApplicationChild(const ApplicationChild&) = default;
    ApplicationChild& operator=(const ApplicationChild&) = default;
};

}  // namespace Pentimor::Plugins
