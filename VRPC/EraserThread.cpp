/*
 * Removes a channel file on a detached thread that retries the unlink every 500 ms for 10 seconds,
 * then logs the failure; unlinkRetrying is the plain unlink repeated on EINTR.
 */
#include "VRPC/EraserThread.h"

#include "VRPC/ThunkLog.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace Orvel::VRPC {
namespace {

constexpr std::chrono::seconds kEraserPatience {10};
constexpr std::chrono::milliseconds kEraserRetryPause {500};

void eraseWithRetries(const std::string& path, FileIdentity created) noexcept
{
    try {
        const auto deadline = std::chrono::steady_clock::now() + kEraserPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            // Stops when the path is gone or names another file, so a file created there since is
            // never removed.
            if (identityAtPath(path) != created)
                return;
            if (unlinkRetrying(path)) {
                thunkLogDebug("Eraser thread: successfully removed %s\n", path.c_str());
                return;
            }
            std::this_thread::sleep_for(kEraserRetryPause);
        }
        thunkLog("Eraser thread ERROR: can't remove %s after delayed retries\n", path.c_str());
    } catch (...) {
        // A log line that cannot be formatted must not end the process.
    }
}

}  // namespace

bool unlinkRetrying(const std::string& path)
{
    int result;
    do
        result = ::unlink(path.c_str());
    while (result != 0 && errno == EINTR);
    return result == 0;
}

void startEraserThread(std::string path, FileIdentity created)
{
    // Detached: the thread owns its moved path and nothing joins it.
    std::thread(eraseWithRetries, std::move(path), created).detach();
}

}  // namespace Orvel::VRPC
