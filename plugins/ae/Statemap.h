#pragma once

#include <cstdint>
#include <string>

// Which host thread runs which command: written to the plug-in log for
// diagnosis; it reveals commands that re-enter the entry on one thread.
namespace Pentimor::AE {

// The calling thread's identifier as text.
std::string threadIdText();

// Records the command of the calling thread, logging a command it already runs.
void statemapEnter(std::int32_t cmd);
// Removes the calling thread's entry, logging when it started another command.
void statemapLeave(std::int32_t cmd);

// Writes the whole map as a debug line.
void dumpStatemap();

}  // namespace Pentimor::AE
