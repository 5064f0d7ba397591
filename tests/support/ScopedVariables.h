#pragma once

#include <map>
#include <optional>
#include <string>

namespace Pentimor::Test {

// Environment variables of this process changed for a while: each keeps the
// value it had before its first change, and gets it back (or is unset again)
// when the object goes away.
class ScopedVariables {
public:
    ScopedVariables() = default;
    ~ScopedVariables();
    ScopedVariables(const ScopedVariables&) = delete;
    ScopedVariables& operator=(const ScopedVariables&) = delete;

    // Sets (or with nullopt unsets) a variable.
    void set(const std::string& name, const std::optional<std::string>& value);

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace Pentimor::Test
