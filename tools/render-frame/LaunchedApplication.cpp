/*
 * Finds and runs the render application's executable, and holds its child process. executableOf
 * refuses a path that is a file, or a bundle whose package type is not an application, before
 * asking VRPC for the executable. start launches the process once, with the channel name and both
 * log paths. The other methods report on that process or end it, and answer as for no process once
 * it is stopped or let go.
 */
#include "tools/render-frame/LaunchedApplication.h"

#include "VRPC/Bundle.h"
#include "VRPC/MacCommon.h"

#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Pentimor::RenderFrame {

namespace VRPC = Orvel::VRPC;

namespace {

// How long stop() with no argument waits for the application to end by itself before stopping it.
constexpr std::chrono::seconds kStopGrace {2};

// What a bundle's Info.plist gives as "CFBundlePackageType" for an application.
constexpr const char* kApplicationPackageType = "APPL";

// Why `path` is no application bundle, with what --app takes; "" when it may
// be one. A bundle without a package type is taken as an application, as its
// executable is found without an Info.plist too; a missing path or part is
// left to the search for the executable.
std::string notAnApplicationBundle(const std::string& path)
{
    const std::string expected = "--app takes an application bundle (PentimorVideoMain.app), and " + path;
    std::error_code error;
    // The error_code overloads keep a path that cannot be checked from throwing; only an existing
    // non-directory is refused here.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error))
        return expected + " is a file";
    const std::optional<VRPC::Bundle> bundle = VRPC::Bundle::open(path);
    // No bundle, or no Info.plist, is not refused here; applicationExecutable reports what is
    // missing.
    if (!bundle || !bundle->info())
        return {};
    const auto type = bundle->info()->find("CFBundlePackageType");
    // A missing type key, or a type of "APPL", passes. A key without type text is refused, and its
    // message names no type.
    if (type == bundle->info()->end() || (type->second && *type->second == kApplicationPackageType))
        return {};
    return expected + " is a bundle of another kind"
        + (type->second ? " (package type " + *type->second + ")" : std::string());
}

}  // namespace

std::string LaunchedApplication::executableOf(const std::string& appBundle)
{
    const std::string refusal = notAnApplicationBundle(appBundle);
    if (!refusal.empty())
        throw std::invalid_argument(refusal);
    return VRPC::applicationExecutable(appBundle);
}

LaunchedApplication::LaunchedApplication(std::string executable, std::string sharedName)
    : executable_(std::move(executable))
    , sharedName_(std::move(sharedName))
{
}

bool LaunchedApplication::start()
{
    // While a process is held, a second start launches nothing and still returns true.
    if (!process_) {
        int startError = 0;
        // The child's three arguments, in order: the channel name, the thunk log path and the app
        // log path.
        process_ = VRPC::startProcess(executable_, {sharedName_, VRPC::thunkLogPath(), VRPC::appLogPath()},
                                      &startError);
        if (!process_)
            throw std::runtime_error("Main module '" + executable_
                                     + "' cannot be started: " + std::strerror(startError));
    }
    return true;
}

bool LaunchedApplication::isRunning()
{
    return process_ && process_->isRunning();
}

std::int64_t LaunchedApplication::processIdentifier()
{
    return process_ ? process_->processIdentifier() : 0;
}

void LaunchedApplication::adopt(std::int64_t reportedPid)
{
    // Another id releases the process instead of stopping it and forgets it, so afterwards
    // isRunning is false, processIdentifier is 0 and stop returns -1.
    if (process_ && reportedPid != process_->processIdentifier()) {
        process_->release();
        process_.reset();
    }
}

int LaunchedApplication::duplicateExitDescriptor()
{
    return process_ ? process_->duplicateExitDescriptor() : -1;
}

std::string LaunchedApplication::endDescription()
{
    return process_ ? process_->describeEnd() : "has ended";
}

std::string LaunchedApplication::logPath()
{
    return VRPC::appLogPath();
}

void LaunchedApplication::stop()
{
    stop(kStopGrace);
}

int LaunchedApplication::stop(std::chrono::milliseconds grace)
{
    if (!process_)
        return -1;
    process_->stop(grace);
    // Only a normal exit yields its code; death by a signal, or no status, gives -1. process_ is
    // dropped either way, so a later stop returns -1 at once.
    const std::optional<int> status = process_->exitStatus();
    process_.reset();
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

}  // namespace Pentimor::RenderFrame
