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

constexpr std::chrono::seconds kStopGrace {2};

std::string applicationExecutable(const std::string& appBundle)
{
    const std::optional<VRPC::Bundle> bundle = VRPC::Bundle::open(appBundle);
    std::error_code error;
    const std::string path = bundle ? bundle->executablePath() : std::string();
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        throw std::runtime_error("Main module '" + appBundle + "' not found!");
    return path;
}

}  // namespace

LaunchedApplication::LaunchedApplication(const std::string& appBundle, std::string sharedName)
    : executable_(applicationExecutable(appBundle))
    , sharedName_(std::move(sharedName))
{
}

bool LaunchedApplication::start()
{
    if (!process_) {
        int startError = 0;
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
    const std::optional<int> status = process_->exitStatus();
    process_.reset();
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

}  // namespace Pentimor::RenderFrame
