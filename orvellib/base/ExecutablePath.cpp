/*
 * Reads the link /proc/self/exe; one byte of the buffer stays free, and the length returned, not a
 * NUL, bounds the text.
 */
#include "orvellib/base/ExecutablePath.h"

#include <unistd.h>

#include <array>

namespace Orvel {

QString executablePath()
{
    std::array<char, 4097> buffer {};
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return {};
    return QString::fromUtf8(buffer.data(), static_cast<int>(length));
}

}  // namespace Orvel
