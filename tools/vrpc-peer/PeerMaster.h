#pragma once

#include <string>
#include <vector>

// Runs a Master broker on `basename` (creating both channel files), prints
// "ready", then after `action`:
//   wait                          until standard input closes
//   partial                       takes the channel and writes a message without
//                                 publishing it, then waits to be killed
//   sync <type> <bytes> <seconds> sends one synchronous request of that many
//                                 zero bytes and prints "reply <type> <size>"
// Prints "ended" after destroying the broker.
int runPeerMaster(const std::string& basename, const std::vector<std::string>& action);
