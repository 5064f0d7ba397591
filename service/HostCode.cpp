#include "service/HostCode.h"

#include <atomic>

namespace Pentimor {

namespace {
std::atomic<std::int32_t> storedHostCode {0};
}

std::int32_t hostCode()
{
    return storedHostCode.load();
}

void setHostCode(std::int32_t code)
{
    storedHostCode.store(code);
}

}  // namespace Pentimor
