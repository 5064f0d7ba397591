/*
 * Checks the system summary line: 16 GiB plus 1048575 bytes shows as 16384Mb, so only whole
 * mebibytes count, and the live line begins with "Linux ".
 */
#include "service/SystemInformation.h"

#include <gtest/gtest.h>

namespace Pentimor {
namespace {

TEST(SystemInformation, NamesKernelProcessorsAndWholeMebibytes)
{
    EXPECT_EQ(formatSystemInformation("6.1.0-18-amd64", 8, (std::uint64_t(16) << 30) + 1048575),
              "Linux 6.1.0-18-amd64 (x86_64)  Processors:8 RAM:16384Mb");
    EXPECT_EQ(systemInformationLine().rfind("Linux ", 0), 0u);
}

}  // namespace
}  // namespace Pentimor
