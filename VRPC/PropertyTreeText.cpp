#include "VRPC/PropertyTreeText.h"

#include "VRPC/ThunkLog.h"

#include <boost/property_tree/info_parser.hpp>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

namespace Orvel::VRPC {
namespace {

namespace pt = boost::property_tree;

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Scans peer text the way the INFO reader splits it into lines and tokens,
// before the reader runs:
// - the reader executes "#include" lines (reading any file the text names) and
//   rejects other '#' lines; text from the peer is data only, so every line
//   whose first non-blank character is '#' is refused;
// - the parsed tree is freed (and written) recursively, one stack frame per
//   level, so a text whose tree would be deeper than kMaxTreeDepth is refused
//   (the keys inside n braces are n + 1 levels below the root).
// A brace opens or closes a level only where a token starts; quoted strings,
// words and comments are skipped as the reader skips them.
class PeerTextScan {
public:
    void scan(const std::string& text)
    {
        std::size_t lineStart = 0;
        while (lineStart <= text.size()) {
            std::size_t lineEnd = text.find('\n', lineStart);
            if (lineEnd == std::string::npos)
                lineEnd = text.size();
            ++lineNumber_;
            scanLine(text.data() + lineStart, text.data() + lineEnd);
            lineStart = lineEnd + 1;
        }
    }

private:
    void refuse(const char* reason) const { throw pt::info_parser_error(reason, "", lineNumber_); }

    // The reader sees a line up to its first NUL character.
    void scanLine(const char* at, const char* end)
    {
        auto atLineEnd = [&] { return at == end || *at == '\0'; };
        auto skipSpace = [&] {
            while (!atLineEnd() && isAsciiSpace(*at))
                ++at;
        };
        skipSpace();
        if (!atLineEnd() && *at == '#')
            refuse("directives are not accepted");
        for (skipSpace(); !atLineEnd() && *at != ';'; skipSpace()) {
            if (*at == '{') {
                if (++depth_ >= kMaxTreeDepth)
                    refuse("nested too deeply");
                ++at;
            } else if (*at == '}') {
                --depth_;
                ++at;
            } else if (*at == '"') {
                bool escaped = false;
                for (++at; !atLineEnd() && (escaped || *at != '"'); ++at)
                    escaped = !escaped && *at == '\\';
                if (!atLineEnd())
                    ++at;
            } else {
                while (!atLineEnd() && !isAsciiSpace(*at) && *at != ';')
                    ++at;
            }
        }
    }

    unsigned long lineNumber_ = 0;
    long depth_ = 0;
};

// The number of levels below the root, counted without recursion and not
// beyond kMaxTreeDepth + 1.
int boundedDepth(const pt::ptree& tree)
{
    int deepest = 0;
    std::vector<std::pair<const pt::ptree*, int>> pending {{&tree, 0}};
    while (!pending.empty() && deepest <= kMaxTreeDepth) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > deepest)
            deepest = depth;
        for (const auto& child : *node)
            pending.emplace_back(&child.second, depth + 1);
    }
    return deepest;
}

// The end of a quoted token that starts at `at` (one past its closing quote).
std::size_t quotedEnd(const std::string& text, std::size_t at, std::size_t lineEnd)
{
    bool escaped = false;
    for (++at; at < lineEnd && (escaped || text[at] != '"'); ++at)
        escaped = !escaped && text[at] == '\\';
    return at < lineEnd ? at + 1 : lineEnd;
}

// Mends the two places where the writer's text does not read back as the tree
// it was written from. Key lines are the only lines whose first non-blank
// character can be '#' or '"', and the writer leaves a key or data unquoted
// only when it holds no blank, brace, ';' or '"':
// - an unquoted key beginning with '#' would be read back as a directive, so
//   it is quoted;
// - unquoted data that begins with a backslash after a quoted key is taken by
//   the reader for a line continuation and refused, so it is quoted.
std::string mendKeyLines(const std::string& text)
{
    std::string mended;
    mended.reserve(text.size());
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        lineEnd = lineEnd == std::string::npos ? text.size() : lineEnd;
        const std::size_t keyStart = text.find_first_not_of(' ', lineStart);
        if (keyStart >= lineEnd || (text[keyStart] != '#' && text[keyStart] != '"')) {
            mended.append(text, lineStart, lineEnd - lineStart);
        } else {
            const bool quotedKey = text[keyStart] == '"';
            const std::size_t keyEnd = quotedKey ? quotedEnd(text, keyStart, lineEnd)
                                                 : std::min(text.find(' ', keyStart), lineEnd);
            mended.append(text, lineStart, keyStart - lineStart);
            if (!quotedKey)
                mended += '"';
            mended.append(text, keyStart, keyEnd - keyStart);
            if (!quotedKey)
                mended += '"';
            const bool backslashData = keyEnd + 1 < lineEnd && text[keyEnd] == ' ' && text[keyEnd + 1] == '\\';
            if (backslashData)
                mended.append(" \"").append(text, keyEnd + 1, lineEnd - keyEnd - 1).append("\"");
            else
                mended.append(text, keyEnd, lineEnd - keyEnd);
        }
        if (lineEnd < text.size())
            mended += '\n';
        lineStart = lineEnd + 1;
    }
    return mended;
}

}  // namespace

std::string serialize(const pt::ptree& tree)
{
    try {
        if (boundedDepth(tree) > kMaxTreeDepth)
            throw pt::ptree_error("tree nested too deeply");
        std::ostringstream stream;
        pt::write_info(stream, tree, pt::info_writer_make_settings(' ', 4));
        return mendKeyLines(stream.str());
    } catch (const pt::ptree_error& error) {
        thunkLog("serialize : ptree_error caught, %s ", error.what());
        return {};
    }
}

pt::ptree deserialize(const std::string& text)
{
    pt::ptree tree;
    try {
        PeerTextScan().scan(text);
        std::istringstream stream(text);
        pt::read_info(stream, tree);
    } catch (const pt::ptree_error& error) {
        thunkLog("deserialize : ptree_error caught, %s ", error.what());
    }
    return tree;
}

}  // namespace Orvel::VRPC
