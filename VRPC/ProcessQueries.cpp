#include "VRPC/ProcessQueries.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace Orvel::VRPC {

namespace {

// The state letter of a process ('R', 'S', 'T', 'Z', ...); none when no
// process has this id.
std::optional<char> processState(std::int64_t pid)
{
    if (pid <= 0 || pid > INT32_MAX)
        return std::nullopt;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // "<pid> (<command>) <state> ...": the command may itself hold ')'.
    const auto commandEnd = text.rfind(')');
    if (commandEnd == std::string::npos || commandEnd + 2 >= text.size())
        return std::nullopt;
    return text[commandEnd + 2];
}

}  // namespace

bool processExists(std::int64_t pid)
{
    const std::optional<char> state = processState(pid);
    return state && *state != 'Z' && *state != 'X';
}

bool processStopped(std::int64_t pid)
{
    const std::optional<char> state = processState(pid);
    return state && (*state == 'T' || *state == 't');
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
