#pragma once

#include <string>
#include <vector>

namespace Pentimor {
class StopSignals;
}

// Runs a Master broker on `basename` (creating both channel files), prints
// "ready", then after `action`:
//   wait                          until standard input closes
//   partial                       takes the channel and writes a message without
//                                 publishing it, then waits to be stopped
//   sync <type> <bytes> <seconds> sends one synchronous request of that many
//                                 zero bytes and prints "reply <type> <size>"
//   script                        runs the commands of MasterScript.h read from
//                                 standard input until it closes
// SIGINT or SIGTERM ends the connection whatever the action is doing. Prints
// "ended" after destroying the broker.
int runPeerMaster(const std::string& basename, const std::vector<std::string>& action,
                  Pentimor::StopSignals& stop);
