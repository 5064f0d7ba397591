#pragma once

#include <cstdint>
#include <string>

namespace Pentimor {

// The system line of the plug-in log, e.g.
// "Linux 6.1.0-18-amd64 (x86_64)  Processors:8 RAM:15934Mb".
std::string systemInformationLine();

// The machine's physical memory in bytes; 0 when the system does not say.
std::uint64_t physicalMemoryBytes();

// The same line from its parts; RAM in bytes, written in whole MiB.
std::string formatSystemInformation(const std::string& kernelRelease, long processors, std::uint64_t ramBytes);

}  // namespace Pentimor
