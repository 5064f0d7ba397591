#include "VRPC/ProcessQueries.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace Orvel::VRPC {

bool processExists(std::int64_t pid)
{
    if (pid <= 0 || pid > INT32_MAX)
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // "<pid> (<command>) <state> ...": the command may itself hold ')'.
    const auto commandEnd = text.rfind(')');
    if (commandEnd == std::string::npos || commandEnd + 2 >= text.size())
        return false;
    const char state = text[commandEnd + 2];
    return state != 'Z' && state != 'X';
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
