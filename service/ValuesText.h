#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace Pentimor {

// The longest values text the service reads. The texts this system writes are
// a few kilobytes; a longer one would cost time and memory out of all
// proportion (and block the receiver while it is read), so it is refused
// before it is parsed.
constexpr std::size_t kMaxValuesTextLength = std::size_t(1) << 20;

// The values tree of a peer's text; nullopt, with one log line naming
// `reader`, when the text is longer than kMaxValuesTextLength.
std::optional<boost::property_tree::ptree> readValuesText(std::string_view text, const char* reader);

}  // namespace Pentimor
