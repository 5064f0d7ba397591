#pragma once

#include <string>

// One line on standard output, flushed at once; the tests read these lines to
// follow the peer. Safe to call from any thread.
void say(const std::string& line);
