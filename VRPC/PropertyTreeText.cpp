#include "VRPC/PropertyTreeText.h"

#include "VRPC/ThunkLog.h"

#include <boost/property_tree/info_parser.hpp>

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
    std::vector<std::pair<const pt::ptree*, int>> pending{{&tree, 0}};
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

// The writer leaves a key unquoted unless it holds a blank, a brace, ';' or
// '"'. A key beginning with '#' would then start its line and be read back as
// a directive, so it is quoted. Key lines are the only lines of the text whose
// first non-blank character can be '#', and such an unquoted key ends at the
// first blank or line end.
std::string quoteHashKeys(const std::string& text)
{
    std::string quoted;
    quoted.reserve(text.size());
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        lineEnd = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
        const std::size_t keyStart = text.find_first_not_of(' ', lineStart);
        if (keyStart < lineEnd && text[keyStart] == '#') {
            const std::size_t keyEnd = text.find_first_of(" \n", keyStart);
            const std::size_t end = keyEnd < lineEnd ? keyEnd : lineEnd;
            quoted.append(text, lineStart, keyStart - lineStart);
            quoted += '"';
            quoted.append(text, keyStart, end - keyStart);
            quoted += '"';
            quoted.append(text, end, lineEnd - end);
        } else {
            quoted.append(text, lineStart, lineEnd - lineStart);
        }
        lineStart = lineEnd;
    }
    return quoted;
}

}  // namespace

std::string serialize(const pt::ptree& tree)
{
    try {
        if (boundedDepth(tree) > kMaxTreeDepth)
            throw pt::ptree_error("tree nested too deeply");
        std::ostringstream stream;
        pt::write_info(stream, tree, pt::info_writer_make_settings(' ', 4));
        return quoteHashKeys(stream.str());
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
