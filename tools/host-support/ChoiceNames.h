#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Pentimor::HostSupport {

// Finding a choice (a preset, a parameter) by the name a person types.

// The position of `name` among `choices`, compared without regard to case;
// none when no choice has that name.
std::optional<std::size_t> findChoice(const std::vector<std::string>& choices, const std::string& name);

// The message for a name no choice has: "unknown <what> 'name'; the closest
// are 'a', 'b', 'c'" (those that contain the name, else the fewest edits
// away, without regard to case).
std::string unknownChoiceMessage(const std::string& what, const std::string& name,
                                 const std::vector<std::string>& choices);

// A table of aligned columns, one line per row, the first row a heading.
std::string alignedTable(const std::vector<std::vector<std::string>>& rows);

}  // namespace Pentimor::HostSupport
