/*
 * Changes environment variables and saves, for each name, only the value from before its first
 * change, so setting a name twice still restores the original.
 */
#include "ScopedVariables.h"

#include <cstdlib>

namespace Pentimor::Test {
namespace {

void put(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

}  // namespace

ScopedVariables::~ScopedVariables()
{
    for (const auto& [name, value] : saved_)
        put(name, value);
}

void ScopedVariables::set(const std::string& name, const std::optional<std::string>& value)
{
    if (saved_.find(name) == saved_.end()) {
        const char* previous = std::getenv(name.c_str());
        // A variable that was absent is saved as nullopt, so the destructor unsets it again.
        saved_[name] = previous ? std::optional<std::string>(previous) : std::nullopt;
    }
    put(name, value);
}

}  // namespace Pentimor::Test
