#pragma once

#include "tests/support/ScopedTestEnvironment.h"

#include <functional>
#include <map>
#include <optional>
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
    // Runs last, to check what the case wrote.
    std::function<void()> verify = {};
    // Environment variables set (or with nullopt unset) for this case's run
    // alone.
    std::map<std::string, std::optional<std::string>> variables = {};
};

// How a tool is asked to write one picture: the arguments before the output,
// and the start of the first line it prints after writing `output`.
struct PictureRun {
    std::vector<std::string> inputs;
    std::function<std::string(const std::string& output)> printed;
};

// Runs every case as a process of `tool` and checks its exit status, first
// line and output folder (`environment.path("out")`). Then runs the cases
// every tool that writes pictures shares, each after `run.inputs` (whose
// last is the input picture): "-h", "--version", an unknown option,
// /dev/null, /dev/full, a folder as the output, and a write while the names
// older writers gave their temporary files are symbolic links to a file
// beside the folder, which must keep its bytes; the input as the output,
// also spelt otherwise, through a symbolic link and as a hard link; pictures
// that cannot be read (a damaged header) or whose data ends early or is
// damaged, in place of the input; an output name of 255 bytes and one too
// long; a folder no file can be made in; and a replaced output that keeps
// its mode and owner, a new one the mode the umask gives.
// The cases of a tool that starts the render application with a channel
// folder it must refuse: ORVEL_RPC_DIR naming a folder that does not exist,
// TMPDIR doing so while ORVEL_RPC_DIR is unset, ORVEL_RPC_DIR naming a file,
// /proc (no files can be made in it) and a folder name too long. The run is
// refused with the first line `before` followed by the variable, the folder
// and what is wrong with it (exit 1), and nothing is made.
std::vector<CommandCase> channelFolderRefusalCases(const ScopedTestEnvironment& environment, const PictureRun& run,
                                                   const std::string& before);

void runCommandTable(const std::string& tool, ScopedTestEnvironment& environment, const PictureRun& run,
                     const std::vector<CommandCase>& cases);

}  // namespace Pentimor::Test
