#pragma once

#include <cstdint>
#include <string>

namespace Pentimor::Plugins {

// The size of a log file now, so that its later lines can be told apart; 0
// when it does not exist.
std::uint64_t logFileSize(const std::string& path);

// The last `count` warning, critical and fatal lines written to the render
// application's log from byte `from` on, one per line, in their order; ""
// when there are none (or no log).
std::string lastErrorLines(const std::string& path, std::uint64_t from, int count = 3);

}  // namespace Pentimor::Plugins
