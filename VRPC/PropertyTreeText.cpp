#include "VRPC/PropertyTreeText.h"

#include "VRPC/ThunkLog.h"

#include <boost/property_tree/info_parser.hpp>

#include <sstream>

namespace Orvel::VRPC {
namespace {

namespace pt = boost::property_tree;

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The INFO reader executes "#include" lines (reading any file the text names)
// and rejects other '#' lines. Text from the peer is data only, so every line
// whose first non-blank character is '#' is refused before the reader runs.
void refuseDirectives(const std::string& text)
{
    unsigned long lineNumber = 1;
    bool atLineStart = true;
    for (char c : text) {
        if (c == '\n') {
            ++lineNumber;
            atLineStart = true;
        } else if (atLineStart && !isAsciiSpace(c)) {
            if (c == '#')
                throw pt::info_parser_error("directives are not accepted", "", lineNumber);
            atLineStart = false;
        }
    }
}

}  // namespace

std::string serialize(const pt::ptree& tree)
{
    try {
        std::ostringstream stream;
        pt::write_info(stream, tree, pt::info_writer_make_settings(' ', 4));
        return stream.str();
    } catch (const pt::ptree_error& error) {
        thunkLog("serialize : ptree_error caught, %s ", error.what());
        return {};
    }
}

pt::ptree deserialize(const std::string& text)
{
    pt::ptree tree;
    try {
        refuseDirectives(text);
        std::istringstream stream(text);
        pt::read_info(stream, tree);
    } catch (const pt::ptree_error& error) {
        thunkLog("deserialize : ptree_error caught, %s ", error.what());
    }
    return tree;
}

}  // namespace Orvel::VRPC
