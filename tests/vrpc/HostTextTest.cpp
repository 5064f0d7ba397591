/*
 * Tests utf8ToHost, which passes well-formed UTF-8 through unchanged and throws std::runtime_error
 * on malformed bytes. Also tests PathFormUrl, which yields a plain absolute path or a file URL's
 * path with percent escapes decoded, and an empty string otherwise.
 */
#include "VRPC/MacCommon.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace Orvel::VRPC;

TEST(HostTextTest, ValidUtf8PassesUnchanged)
{
    for (const std::string& text :
         std::vector<std::string> {"", "Strokes", "Pinselstriche \xC3\xBC", "\xE2\x82\xAC 5", "\xF0\x9F\x8E\xA8"})
        EXPECT_EQ(utf8ToHost(text), text);
}

TEST(HostTextTest, InvalidUtf8IsAnError)
{
    // Each string breaks UTF-8 well-formedness differently; PrintToString puts the bytes in
    // escaped form into the trace.
    for (const std::string& text : std::vector<std::string> {"\xC3(", "\xC0\x80", "\xED\xA0\x80", "\xE2\x82",
                                                             "\xF4\x90\x80\x80", "\x80", "\xFF"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_THROW(utf8ToHost(text), std::runtime_error);
    }
}

TEST(HostTextTest, PathsOfUrls)
{
    EXPECT_EQ(PathFormUrl("/opt/Pentimor Video/A.plugin"), "/opt/Pentimor Video/A.plugin");
    EXPECT_EQ(PathFormUrl("file:///opt/Pentimor%20Video/A.plugin"), "/opt/Pentimor Video/A.plugin");
    // Empty text, a relative path, a URL with a host, a cut-short escape, an escaped zero byte and
    // a 2048-character path all give an empty string.
    for (const std::string& url : std::vector<std::string> {"", "relative/path", "file://host/x", "file:///a%2",
                                                            "file:///a%00b", "/" + std::string(2047, 'x')}) {
        // Only the first 40 characters are traced, so the long path does not flood the output.
        SCOPED_TRACE(url.substr(0, 40));
        EXPECT_EQ(PathFormUrl(url), "");
    }
}

}  // namespace
