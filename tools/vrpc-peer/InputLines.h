#pragma once

#include <optional>
#include <string>

namespace Pentimor {
class StopSignals;
}

// The lines of standard input, read until it closes or a stop signal arrives.
class InputLines {
public:
    explicit InputLines(const Pentimor::StopSignals& stop)
        : stop_(stop)
    {
    }

    // The next line without its line break; none at the end of the input or
    // once a stop signal has arrived.
    std::optional<std::string> next();

private:
    const Pentimor::StopSignals& stop_;
    std::string buffered_;
    bool ended_ = false;
};
