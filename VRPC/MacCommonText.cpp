// The text functions of the platform layer (VRPC/MacCommon.h): the path of a
// file URL and UTF-8 text in the host's encoding.

#include "VRPC/MacCommon.h"

#include <stdexcept>

namespace Orvel::VRPC {
namespace {

constexpr std::size_t pathCapacity = 2048;
constexpr const char* fileScheme = "file://";

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence at `position`, 0 when it is not valid UTF-8
// (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t utf8SequenceLength(const std::string& text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length;
    unsigned minimum;
    unsigned codePoint;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - position < length)
        return 0;
    for (std::size_t index = 1; index < length; ++index) {
        const auto byte = static_cast<unsigned char>(text[position + index]);
        if (!isContinuation(byte))
            return 0;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The path of a "file://" URL with its %XX escapes decoded; "" when malformed.
std::string fileUrlPath(const std::string& url)
{
    std::string path;
    for (std::size_t position = std::char_traits<char>::length(fileScheme); position < url.size(); ++position) {
        if (url[position] != '%') {
            path.push_back(url[position]);
            continue;
        }
        const int high = position + 2 < url.size() ? hexValue(url[position + 1]) : -1;
        const int low = high >= 0 ? hexValue(url[position + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0))
            return {};
        path.push_back(static_cast<char>(high * 16 + low));
        position += 2;
    }
    return path;
}

}  // namespace

std::string PathFormUrl(const std::string& url)
{
    const std::string path = url.rfind(fileScheme, 0) == 0 ? fileUrlPath(url) : url;
    if (path.empty() || path.front() != '/' || path.size() >= pathCapacity) {
        thunkLogDebug("*** PathFormUrl failed ***");
        return {};
    }
    return path;
}

std::string utf8ToHost(const std::string& text)
{
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t length = utf8SequenceLength(text, position);
        if (length == 0)
            throw std::runtime_error("utf8ToHost() : CFStringGetBytes() failed\n");
        position += length;
    }
    return text;
}

}  // namespace Orvel::VRPC
