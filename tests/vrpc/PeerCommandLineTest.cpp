// The test peer's own command line: its help, and mistakes named as such.

#include "PeerProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pentimor::Test::PeerProcess;

TEST(PeerCommandLine, HelpIsPrintedAndMistakesAreNamed)
{
    // status is the peer's exit status: 0 for help, 2 for a mistake on the command line.
    struct Case {
        std::vector<std::string> arguments;
        int status;
        // The start of the peer's output.
        std::string start;
    };
    // The slave mode needs both a basename and a behaviour or action, so one argument is a
    // mistake.
    const std::vector<Case> cases = {
        {{"--help"}, 0, "usage: vrpc-peer [--log <file>] name\n"},
        {{"-h"}, 0, "usage: vrpc-peer [--log <file>] name\n"},
        {{}, 2, "vrpc-peer: missing mode\ntry 'vrpc-peer --help'\n"},
        {{"--halp"}, 2, "vrpc-peer: unknown mode: --halp\ntry 'vrpc-peer --help'\n"},
        {{"slave", "name"}, 2, "vrpc-peer: usage: slave <basename> <behaviour or action>\n"},
    };
    for (const Case& commandCase : cases) {
        // Traces the last argument, or "(none)" for the empty command line.
        SCOPED_TRACE(commandCase.arguments.empty() ? "(none)" : commandCase.arguments.back());
        PeerProcess peer(commandCase.arguments);
        // All output is read before waiting. Only its start is compared, so text after it may
        // change freely.
        const std::string output = peer.readRest();
        EXPECT_EQ(output.substr(0, commandCase.start.size()), commandCase.start) << output;
        EXPECT_EQ(peer.wait(), commandCase.status);
    }
}

}  // namespace
