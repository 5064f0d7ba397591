#pragma once

#include <cstddef>
#include <string_view>

// Texts for the host's fixed-size fields. The host's text encoding is UTF-8,
// so a cut keeps whole characters: the host never shows half of one.
namespace Pentimor::AE {

// The longest start of the text within maxBytes that ends at a character
// boundary.
std::string_view wholeCharacterPrefix(std::string_view text, std::size_t maxBytes);

// Copies that start of the text into a field of fieldSize bytes (above 0)
// with its terminating zero.
void copyToField(char* field, std::size_t fieldSize, std::string_view text);

}  // namespace Pentimor::AE
