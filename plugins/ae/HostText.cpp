#include "plugins/ae/HostText.h"

#include <cstring>

namespace Pentimor::AE {
namespace {

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

}  // namespace

std::string_view wholeCharacterPrefix(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // The byte after the cut continues a character that began before it.
    while (end > 0 && isContinuationByte(text[end]))
        --end;
    return text.substr(0, end);
}

void copyToField(char* field, std::size_t fieldSize, std::string_view text)
{
    const std::string_view kept = wholeCharacterPrefix(text, fieldSize - 1);
    std::memcpy(field, kept.data(), kept.size());
    field[kept.size()] = '\0';
}

}  // namespace Pentimor::AE
