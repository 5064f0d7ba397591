/*
 * Formats printf-style messages into tagged lines and appends each one to the thunk log by opening
 * the file, writing once and closing it. The two log paths live in one function-local static
 * guarded by pathsMutex: initThunkLog fills them from a reserved run number unless they are set
 * already, setLogPaths replaces them, and every writer reads them through thunkLogPath. Debug
 * lines depend on the ORVEL_RPC_LOG switch, read once, and error lines also go to
 * showStringToUser.
 */
#include "VRPC/ThunkLog.h"

#include "VRPC/Bundle.h"
#include "VRPC/LogRunNumber.h"
#include "VRPC/PlatformFolders.h"
#include "VRPC/UserAlert.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Orvel::VRPC {
namespace {

constexpr std::size_t logLineCapacity = 4096;
constexpr std::size_t logPathCapacity = 2048;

// Atomic, so any thread may set or read the tag without taking a lock.
std::atomic<char> currentTag {'S'};

struct LogPaths {
    std::string thunkLog;
    std::string appLog;
};

std::mutex pathsMutex;
LogPaths& logPaths()
{
    static LogPaths paths;
    return paths;
}

std::string cutPath(const std::string& path)
{
    // Keeps at most 2,047 bytes, so the path plus its terminating zero fits in 2,048 bytes.
    return path.substr(0, logPathCapacity - 1);
}

// One line is one append of the whole text, so lines of several threads and
// processes interleave whole.
void appendToThunkLog(const std::string& text)
{
    const std::string path = thunkLogPath();
    if (path.empty()) {
        std::fputs("!!! Log file for thunk is not set !!!\n", stderr);
        return;
    }
    // The file is opened anew for each line with O_APPEND, so every write lands at the current end
    // even when other processes append too. O_CREAT makes the file on its first line.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(descriptor, text.data(), text.size());
    ::close(descriptor);
}

// Formats into the fixed line capacity; longer text is cut.
std::string formatLine(const std::string& head, const char* format, va_list arguments)
{
    char line[logLineCapacity];
    const int headLength = std::snprintf(line, sizeof line, "%s", head.c_str());
    // snprintf returns the length it would have written, so a head longer than the buffer is
    // clamped to 4,095, leaving the message only the byte for the zero. With the head "[S]: " (5
    // bytes), the message starts at offset 5 and gets 4,091 bytes.
    const std::size_t used = std::min<std::size_t>(static_cast<std::size_t>(headLength), sizeof line - 1);
    std::vsnprintf(line + used, sizeof line - used, format, arguments);
    return line;
}

void appendTaggedLine(const char* format, va_list arguments)
{
    appendToThunkLog(formatLine(std::string("[") + logTag() + "]: ", format, arguments));
}

}  // namespace

void setLogTag(char tag)
{
    currentTag = tag;
}
char logTag()
{
    return currentTag;
}

std::string logFolder()
{
    return Platform::userApplicationSupportFolder() + "/ORVEL/Logs";
}

void initThunkLog()
{
    const std::string folder = logFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    {
        std::lock_guard<std::mutex> lock(pathsMutex);
        LogPaths& paths = logPaths();
        // Reserves a run number only while a path is empty, so later calls, or an earlier
        // setLogPaths with both paths set, keep the paths already there.
        if (paths.thunkLog.empty() || paths.appLog.empty()) {
            const int runNumber = reserveLogRunNumber(folder);
            paths.thunkLog = cutPath(logFilePath(folder, thunkLogPrefix, runNumber));
            paths.appLog = cutPath(logFilePath(folder, appLogPrefix, runNumber));
        }
    }
    // Runs after the lock is released: the getters take the non-recursive pathsMutex themselves.
    std::fprintf(stderr, "\n* * *\nThunk log: %s\nAppLog: %s\n* * *\n", thunkLogPath().c_str(),
                 appLogPath().c_str());
}

void setLogPaths(const std::string& thunkLog, const std::string& appLog)
{
    std::lock_guard<std::mutex> lock(pathsMutex);
    logPaths() = {cutPath(thunkLog), cutPath(appLog)};
}

std::string thunkLogPath()
{
    std::lock_guard<std::mutex> lock(pathsMutex);
    return logPaths().thunkLog;
}

std::string appLogPath()
{
    std::lock_guard<std::mutex> lock(pathsMutex);
    return logPaths().appLog;
}

void thunkLog(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    appendTaggedLine(format, arguments);
    va_end(arguments);
}

void thunkLogDebug(const char* format, ...)
{
    if (!rpcLogEnabled())
        return;
    va_list arguments;
    va_start(arguments, format);
    appendTaggedLine(format, arguments);
    va_end(arguments);
}

void thunkLogError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatLine(productHeader() + "\n", format, arguments);
    va_end(arguments);
    // A cut line is 4,095 bytes long and gets no line break; a shorter one gets one.
    if (text.size() < logLineCapacity - 1)
        text += "\n";
    appendToThunkLog(text);
    // Drops that line break for the alert text.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    showStringToUser(text);
}

bool rpcLogSwitchValue(const char* value)
{
    if (!value)
        return false;
    // An empty value reaches the default case and reads as on.
    switch (value[0]) {
    case '0':
    case 'N':
    case 'n':
        return false;
    case 'O':
    case 'o':
        // "Off" or "OF" is off; "on" or "O" alone is on, its second byte being 'n' or the zero.
        return value[1] != 'F' && value[1] != 'f';
    default:
        return true;
    }
}

bool rpcLogEnabled()
{
    // The static is set on the first call only; later changes to the variable are not seen.
    static const bool enabled = rpcLogSwitchValue(std::getenv("ORVEL_RPC_LOG"));
    return enabled;
}

}  // namespace Orvel::VRPC
