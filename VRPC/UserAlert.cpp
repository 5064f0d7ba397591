/*
 * Reports an alert by writing a debug log line, printing the title and the text to stderr, and
 * then calling the installed callback. The callback lives in a function-local static guarded by
 * callbackMutex.
 */
#include "VRPC/UserAlert.h"

#include "VRPC/ThunkLog.h"

#include <cstdio>
#include <mutex>

namespace Orvel::VRPC {
namespace {

const char* const alertTitle = "VRPC Error";

std::mutex callbackMutex;
AlertCallback& installedCallback()
{
    static AlertCallback callback;
    return callback;
}

AlertCallback currentCallback()
{
    std::lock_guard<std::mutex> lock(callbackMutex);
    return installedCallback();
}

}  // namespace

AlertCallback setAlertCallback(AlertCallback callback)
{
    std::lock_guard<std::mutex> lock(callbackMutex);
    std::swap(installedCallback(), callback);
    return callback;
}

void showStringToUser(const std::string& text)
{
    thunkLogDebug("Show string to user: %s\n", text.c_str());
    std::fprintf(stderr, "%s: %s\n", alertTitle, text.c_str());
    // The callback is a copy taken under the lock and called after the lock is released.
    if (const AlertCallback callback = currentCallback())
        callback(alertTitle, text);
}

}  // namespace Orvel::VRPC
