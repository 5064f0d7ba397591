/*
 * Keeps the host code in an atomic so any thread can read or set it; it reads HostCode_Unknown
 * until set.
 */
#include "service/HostCode.h"

#include "VRPC/Message.h"

#include <atomic>

namespace Pentimor {

namespace {
std::atomic<std::int32_t> storedHostCode {Orvel::VRPC::HostCode_Unknown};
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
