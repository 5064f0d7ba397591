#pragma once

#include "tools/host-support/CommandLine.h"

#include <string>
#include <utility>
#include <vector>

namespace Pentimor::AeTestHost {

// What the test host is asked to do, from its command line:
//   ae-host [options] <plug-in bundle> <picture> <output> [<picture> <output>]...
struct AeHostOptions {
    std::string bundle;
    std::vector<std::pair<std::string, std::string>> pictures;  // input, output
    std::vector<std::string> presets;  // --preset NAME: chosen on the preset selector (see below)
    std::string applId = "FXTC";       // --host ID: the host's four-character id
    int specMajor = 13;                // --spec MAJOR.MINOR: the interface version
    int specMinor = 0;
    int downsample = 1;                      // --downsample N: render at 1/N in both directions
    int rowPadding = 0;                      // --row-padding BYTES: gap after every layer row
    int outputShrink = 0;                    // --output-shrink N: output layer N pixels narrower and shorter
    int threads = 1;                         // --threads N: host threads rendering every frame at once
    bool dialog = false;                     // --dialog: runs the plug-in's dialog command
    bool deep = false;                       // --deep: input layers flagged as 16 bits per channel
    bool listPresets = false;                // --list-presets: prints the preset selector's items
    bool listParams = false;                 // --list-params: prints the parameters the plug-in adds
    std::vector<std::string> refusedSuites;  // --refuse-suite NAME (repeatable)

    // What real hosts do that the tests need.
    int instances = 1;                         // --instances N: the effect applied to N layers in one process
    bool globalSetdown = true;                 // --skip-global-setdown: unload the plug-in without it
    bool endApplicationBetweenFrames = false;  // --end-application-between-frames: kill it between two frames
};
// One --preset applies to every instance; given once per instance, each
// instance takes its own. Instance n from 2 writes its pictures beside the
// output files as "<name>-n<extension>".

// The command-line table of ae-host, filling `options`.
HostSupport::CommandLine aeHostCommandLine(AeHostOptions& options);

// Takes the bundle and the pairs of pictures (the bundle alone for a listing).
// Throws std::invalid_argument.
void takeAeHostPositionals(AeHostOptions& options, const std::vector<std::string>& positionals);

// Throws std::invalid_argument naming the argument it cannot use.
AeHostOptions parseAeHostOptions(const std::vector<std::string>& arguments);

}  // namespace Pentimor::AeTestHost
