/*
 * Derives the product name and the plug-in identifier from kFullProductName.
 */
#include "plugins/ofx/PluginIdentity.h"

#include <cctype>

namespace Pentimor::OFX {
namespace {

constexpr const char* kMakerPrefix = "ORVEL ";
constexpr const char* kIdentifierPrefix = "com.orvel.";

}  // namespace

std::string productName()
{
    const std::string full = kFullProductName;
    const std::string maker = kMakerPrefix;
    // compare(0, n, maker) tests the prefix without reading past a shorter name, so a name lacking
    // "ORVEL " comes back whole.
    return full.compare(0, maker.size(), maker) == 0 ? full.substr(maker.size()) : full;
}

const std::string& pluginIdentifier()
{
    // Built once, on first call; the static keeps the returned reference and its c_str() valid for
    // the whole process.
    static const std::string identifier = [] {
        std::string text = kIdentifierPrefix;
        for (char c : productName()) {
            if (c != ' ')
                text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    }();
    return identifier;
}

}  // namespace Pentimor::OFX
