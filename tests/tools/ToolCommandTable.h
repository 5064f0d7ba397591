#pragma once

#include "tests/support/ScopedTestEnvironment.h"

#include <functional>
#include <string>
#include <vector>

namespace Pentimor::Test {

// One command line of a tool and what it must give.
struct CommandCase {
    std::vector<std::string> arguments;
    int status;
    // The start of the first line of standard output (for an exit status of
    // 0) or of the first line of standard error that names the tool; empty
    // for any.
    std::string firstLine;
    // What the output folder holds afterwards (hidden names included), in
    // order; the folder starts empty for every case.
    std::vector<std::string> outputFolder = {};
    // Runs first, after the output folder was emptied.
    std::function<void()> prepare = {};
};

// Runs every case as a process of `tool` and checks its exit status, first
// line and output folder (`environment.path("out")`).
void runCommandTable(const std::string& tool, ScopedTestEnvironment& environment,
                     const std::vector<CommandCase>& cases);

}  // namespace Pentimor::Test
