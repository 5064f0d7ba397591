/*
 * Builds, with the cpuinfo library, the one-line processor description that systemInfoLine
 * computes once and caches. The line holds the first package's name and the core count, adds the
 * logical processor count in brackets only when it differs, and ends with the best x86 vector
 * instruction set reported.
 */
#include "orvellib/log/SystemInfoLine.h"

#include <cpuinfo.h>
#include <fmt/format.h>

namespace Orvel {
namespace {

// The sets are checked from newest to oldest, so the first hit is the best one. SSE2 is the answer
// when none is reported, and the leading space joins it to "Instructions Set:".
const char* bestInstructionSet()
{
    if (cpuinfo_has_x86_avx2())
        return " AVX2";
    if (cpuinfo_has_x86_avx())
        return " AVX";
    if (cpuinfo_has_x86_sse4_2())
        return " SSE4.2";
    if (cpuinfo_has_x86_sse4_1())
        return " SSE4.1";
    if (cpuinfo_has_x86_sse3())
        return " SSE3";
    return " SSE2";
}

std::string describeProcessor()
{
    if (!cpuinfo_initialize())
        return "UNKNOWN";
    const cpuinfo_package* package = cpuinfo_get_package(0);
    const char* name = package ? package->name : "";
    const uint32_t cores = cpuinfo_get_cores_count();
    const uint32_t processors = cpuinfo_get_processors_count();
    std::string line = cores == processors
        ? fmt::format("{:s}, cores: {:d}, Instructions Set:", name, cores)
        : fmt::format("{:s}, cores: {:d} [{:d}], Instructions Set:", name, cores, processors);
    return line + bestInstructionSet();
}

}  // namespace

const std::string& systemInfoLine()
{
    static const std::string line = describeProcessor();
    return line;
}

}  // namespace Orvel
