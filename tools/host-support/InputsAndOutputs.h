#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Pentimor::HostSupport {

// Refuses a run that would write over one of its own pictures: an output
// that is the same file as any input (the same device and inode, whether
// named alike, spelt otherwise, or reached through a link), before anything
// is painted. Throws std::invalid_argument naming both. Outputs that do not
// exist yet clash with nothing.
void refuseOutputsThatAreInputs(const std::vector<std::pair<std::string, std::string>>& pictures);

}  // namespace Pentimor::HostSupport
