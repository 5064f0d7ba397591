#pragma once

#include <optional>
#include <string>

// Run numbers of the log files: each run (a plug-in process and its render
// application) writes "OrvelRPC_<n>.log" and "Orvel_<n>.log" in the log folder.
namespace Orvel::VRPC {

inline constexpr const char* thunkLogPrefix = "OrvelRPC_";
inline constexpr const char* appLogPrefix = "Orvel_";

// The run number of a log file name: "Orvel_<n>????" or "OrvelRPC_<n>????"
// with exactly four characters after the decimal number; nullopt for any other
// name and for numbers too large to take a successor.
std::optional<int> logRunNumberOf(const std::string& fileName);

// "<folder>/<prefix><n>.log".
std::string logFilePath(const std::string& folder, const char* prefix, int runNumber);

// Deletes the lowest-numbered log files until fewer than 50 remain, then
// reserves the next run number by creating its plug-in log with O_EXCL (so two
// processes never share a number). -1 when the folder cannot be read.
int reserveLogRunNumber(const std::string& folder);

}  // namespace Orvel::VRPC
