#pragma once

#include "orvellib/log/Logger.h"

namespace Orvel {

// Holds back the lines the logger writes to standard error for its lifetime
// (holdStandardError). At its end they are written there, unless
// keepHeldLinesInLogFile() was called: then they stay in the log file only.
class StandardErrorHold {
public:
    StandardErrorHold() { holdStandardError(); }
    ~StandardErrorHold() { endStandardErrorHold(held_); }
    StandardErrorHold(const StandardErrorHold&) = delete;
    StandardErrorHold& operator=(const StandardErrorHold&) = delete;

    void keepHeldLinesInLogFile() { held_ = HeldLines::Dropped; }

private:
    HeldLines held_ = HeldLines::Written;
};

}  // namespace Orvel
