/*
 * Builds the log's system line from uname's kernel release, the configured processor count and the
 * physical memory that sysconf reports.
 */
#include "service/SystemInformation.h"

#include <fmt/format.h>

#include <sys/utsname.h>
#include <unistd.h>

namespace Pentimor {

namespace {

std::string kernelRelease()
{
    utsname names {};
    // If uname fails, the release is an empty string, and the line still gets written with it.
    return uname(&names) == 0 ? std::string(names.release) : std::string();
}

}  // namespace

std::uint64_t physicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

std::string formatSystemInformation(const std::string& release, long processors, std::uint64_t ramBytes)
{
    // RAM is shifted right by 20 bits, so it is written in whole MiB rounded down: 16 GiB minus
    // one byte gives 16383.
    return fmt::format("Linux {:s} (x86_64)  Processors:{:d} RAM:{:d}Mb", release, processors, ramBytes >> 20);
}

std::string systemInformationLine()
{
    return formatSystemInformation(kernelRelease(), sysconf(_SC_NPROCESSORS_CONF), physicalMemoryBytes());
}

}  // namespace Pentimor
