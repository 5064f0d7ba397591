#include "VRPC/ProcessQueries.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace Orvel::VRPC {

namespace {

// The state letter of /proc/<pid>/stat; 0 when there is no such process.
char processState(std::int64_t pid)
{
    if (pid <= 0 || pid > INT32_MAX)
        return 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // "<pid> (<command>) <state> ...": the command may itself hold ')'.
    const auto commandEnd = text.rfind(')');
    if (commandEnd == std::string::npos || commandEnd + 2 >= text.size())
        return 0;
    return text[commandEnd + 2];
}

}  // namespace

bool processExists(std::int64_t pid)
{
    const char state = processState(pid);
    return state != 0 && state != 'Z' && state != 'X';
}

bool processIsStopped(std::int64_t pid)
{
    const char state = processState(pid);
    return state == 'T';
}

std::int64_t processFromNumber(std::int64_t pid)
{
    return pid;
}

std::int64_t currentPid()
{
    return ::getpid();
}

}  // namespace Orvel::VRPC
