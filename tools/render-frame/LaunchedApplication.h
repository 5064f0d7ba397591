#pragma once

#include "plugins/common/ApplicationChild.h"

#include "VRPC/ChildProcess.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Pentimor::RenderFrame {

// The render application started from a bundle named on the command line
// (not from a plug-in's own bundle), with the channel name and log paths the
// master chose, and owned by this object.
class LaunchedApplication final : public Pentimor::Plugins::ApplicationChild {
public:
    // The executable of the render application's bundle named on the command
    // line. Throws std::invalid_argument when `appBundle` is not an
    // application bundle (a file, or a bundle whose Info.plist gives another
    // package type, such as a plug-in's), and std::runtime_error "Main module
    // '<path>' not found!" when a part of it is missing (see
    // Orvel::VRPC::applicationExecutable).
    static std::string executableOf(const std::string& appBundle);

    // The application at `executable` (see executableOf), to be started on
    // the channel files of `sharedName`.
    LaunchedApplication(std::string executable, std::string sharedName);

    // Throws std::runtime_error "Main module '<path>' cannot be started:
    // <the system's reason>" when no process could be started.
    bool start() override;
    bool isRunning() override;
    std::int64_t processIdentifier() override;
    // An id other than the started process's lets that process go (it is
    // reaped when it ends), as a plug-in does.
    void adopt(std::int64_t reportedPid) override;
    void stop() override;
    int duplicateExitDescriptor() override;
    std::string endDescription() override;
    std::string logPath() override;

    // Waits up to `grace` for the application to end, then stops it; its
    // exit code, or -1 when it did not exit by itself (or was let go).
    int stop(std::chrono::milliseconds grace);

private:
    std::string executable_;
    std::string sharedName_;
    std::unique_ptr<Orvel::VRPC::ChildProcess> process_;
};

}  // namespace Pentimor::RenderFrame
