/*
 * Tests serialize and deserialize of boost property trees in a brace-nested key/data text form. A
 * round trip must keep child order, repeated keys, escapes, and keys beginning with '#' or needing
 * quotes. Unmatched braces, #include or #define directives and nesting past kMaxTreeDepth must
 * give an empty tree and a log line. '#', braces and ';' inside data stay data. The fixture
 * supplies logText() for captured log output and environment for temporary files.
 */
#include "ThunkLogFixture.h"

#include "VRPC/PropertyTreeText.h"

#include <string>
#include <vector>

using boost::property_tree::ptree;
using Orvel::VRPC::deserialize;
using Orvel::VRPC::serialize;

namespace {

// Resembles a parameter description. It has three repeated "param" children holding numbers, a
// bool, text with a quote, a newline and a tab, and an empty child given only an id.
ptree descriptionLikeTree()
{
    ptree tree;
    ptree first;
    first.put("id", 27);
    first.put("name", "Preset");
    first.put("type", "combobox");
    first.put("values", "Custom|Default|Thick paint|Fine brush");
    first.put("def", 2);
    first.put("supervise", true);
    tree.add_child("param", first);
    ptree second;
    second.put("id", 2);
    second.put("name", "A \"quoted\"\nname\twith tab");
    second.put("value", 12.5);
    tree.add_child("param", second);
    // add_child returns the new child, so id 3 goes inside the third "param".
    tree.add_child("param", ptree()).put("id", 3);
    return tree;
}

using PropertyTreeTextTest = ThunkLogFixture;

TEST_F(PropertyTreeTextTest, RoundTripKeepsOrderRepeatedKeysAndEscapes)
{
    const ptree tree = descriptionLikeTree();
    const std::string text = serialize(tree);
    EXPECT_EQ(deserialize(text), tree);
    // The writer puts the key on its own line, the brace on the next line, and indents children by
    // four spaces.
    EXPECT_NE(text.find("param\n{\n    id 27\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    values \"Custom|Default|Thick paint|Fine brush\"\n"), std::string::npos) << text;
    EXPECT_EQ(logText(), "");
}

TEST_F(PropertyTreeTextTest, EmptyTextGivesEmptyTreeWithoutLogLine)
{
    EXPECT_TRUE(deserialize("").empty());
    EXPECT_EQ(logText(), "");
}

TEST_F(PropertyTreeTextTest, UnmatchedBraceLogsOnceAndKeepsNothing)
{
    EXPECT_TRUE(deserialize("param\n{\n    id 1\n").empty());
    const std::string log = logText();
    // rfind at position 0 tests for a prefix. The log must be one entry that starts with the
    // ptree_error prefix and ends with a space.
    EXPECT_EQ(log.rfind("[S]: deserialize : ptree_error caught, ", 0), 0u) << log;
    EXPECT_EQ(log.back(), ' ');
    // find equal to rfind means "deserialize" appears only once, so the error was logged once.
    EXPECT_EQ(log.find("deserialize"), log.rfind("deserialize"));
}

TEST_F(PropertyTreeTextTest, DirectivesFromThePeerAreRefused)
{
    // The secret file's text must never reach the log, which would happen if an #include were
    // followed.
    const std::string secret = environment.path("secret.info");
    Pentimor::Test::writeFile(secret, "secret 42\n");
    // Covers a directive at the start, a directive after blanks on a later line, and #define.
    for (const std::string& text : {"#include \"" + secret + "\"\n", "param 1\n  \t#include \"" + secret + "\"\n",
                                    std::string("#define x\nparam 1\n")}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(deserialize(text).empty());
    }
    EXPECT_EQ(logText().find("secret 42"), std::string::npos);
    EXPECT_NE(logText().find("directives are not accepted"), std::string::npos) << logText();
}

TEST_F(PropertyTreeTextTest, HashInsideDataIsNoDirective)
{
    // Both a quoted and an unquoted value start with '#', and both are read as plain data.
    const ptree tree = deserialize("name \"#1 brush\"\ncolor #ff0000\n");
    EXPECT_EQ(tree.get<std::string>("name"), "#1 brush");
    EXPECT_EQ(tree.get<std::string>("color"), "#ff0000");
}

// A chain of `levels` keys, each the only child of the one before.
ptree chainOfDepth(int levels)
{
    ptree root;
    ptree* node = &root;
    // Each pass adds one level, so chainOfDepth(n) nests n keys named "a" and puts "leaf" at depth
    // n.
    for (int level = 0; level < levels; ++level)
        node = &node->add_child("a", ptree());
    node->put_value("leaf");
    return root;
}

// "a {" repeated: the text of a chain, written without the writer so that it
// can be deeper than the writer accepts.
std::string chainText(int braces)
{
    std::string text;
    for (int level = 0; level < braces; ++level)
        text += "a {\n";
    text += "a leaf\n";
    for (int level = 0; level < braces; ++level)
        text += "}\n";
    return text;
}

TEST_F(PropertyTreeTextTest, NestingUpToTheLimitRoundTripsAndDeeperIsRefusedBothWays)
{
    // A tree exactly kMaxTreeDepth levels deep is still accepted both ways.
    const ptree deepest = chainOfDepth(Orvel::VRPC::kMaxTreeDepth);
    EXPECT_EQ(deserialize(serialize(deepest)), deepest);
    EXPECT_EQ(deserialize(chainText(Orvel::VRPC::kMaxTreeDepth - 1)), deepest);
    EXPECT_EQ(logText(), "");

    // One level over the limit makes serialize return empty text and log the reason.
    EXPECT_EQ(serialize(chainOfDepth(Orvel::VRPC::kMaxTreeDepth + 1)), "");
    EXPECT_NE(logText().find("serialize : ptree_error caught, tree nested too deeply"), std::string::npos)
        << logText();
    // A quarter of a million levels overflowed the stack when the tree was freed.
    for (int braces : {Orvel::VRPC::kMaxTreeDepth, 250000}) {
        SCOPED_TRACE(braces);
        EXPECT_TRUE(deserialize(chainText(braces)).empty());
    }
    // The search starts after the reader's log prefix, so the match comes from deserialize and not
    // from the earlier serialize entry.
    EXPECT_NE(logText().find("nested too deeply", logText().find("deserialize : ptree_error caught, ")),
              std::string::npos)
        << logText();
}

TEST_F(PropertyTreeTextTest, BracesInsideQuotesWordsAndCommentsDoNotCount)
{
    // Three times the depth limit in braces: counting any of them would exceed the limit.
    const std::string braces(3 * Orvel::VRPC::kMaxTreeDepth, '{');
    const std::string text = "name \"" + braces + "\"\nword a" + braces + "\nnote 1 ; " + braces + "\n";
    const ptree tree = deserialize(text);
    EXPECT_EQ(tree.get<std::string>("name"), braces);
    EXPECT_EQ(tree.get<std::string>("word"), "a" + braces);
    // Text after ';' is a comment, so note reads as 1.
    EXPECT_EQ(tree.get<int>("note"), 1);
}

TEST_F(PropertyTreeTextTest, KeysBeginningWithHashRoundTrip)
{
    ptree tree;
    // The writer must write keys beginning with '#' so that the reader does not treat them as
    // directives. "#" with empty data is the barest such key.
    tree.put("#include", "x");
    tree.add_child("#group", ptree()).put("#1", 1);
    tree.put("#", "");
    tree.put("plain", "#value");
    const std::string text = serialize(tree);
    EXPECT_EQ(deserialize(text), tree) << text;
    EXPECT_EQ(logText(), "");
}

// Keys the writer must quote and data beginning with a backslash, in every
// pairing: each tree reads back as it was written. Fuzzing found the text
// "a b" "\\x", which the writer wrote with its data unquoted.
TEST_F(PropertyTreeTextTest, QuotedKeysAndBackslashDataRoundTrip)
{
    // Every pairing gives 7 × 7 = 49 trees. The "after" sibling checks that reading resumes
    // correctly after each pair.
    const std::vector<std::string> keys = {"a b", "#a", "", "x", "q\"uote", "a\\b", "{"};
    const std::vector<std::string> data = {"\\x", "\\", "\\ y", "\\\"", "x\\", "", "plain"};
    for (const std::string& key : keys) {
        for (const std::string& value : data) {
            ptree tree;
            tree.push_back(ptree::value_type(key, ptree(value)));
            tree.add_child("after", ptree()).put("id", 1);
            const std::string text = serialize(tree);
            EXPECT_EQ(deserialize(text), tree) << "key [" << key << "] data [" << value << "]\n" << text;
        }
    }
    // The text found by fuzzing: the reader turns "\\\\x" into the data \x under the key "a b".
    const ptree found = deserialize("\"a b\" \"\\\\x\"\n");
    EXPECT_EQ(deserialize(serialize(found)), found);
    // A '\0' separator makes the path a single segment, so the key "a b" is looked up as it
    // stands.
    EXPECT_EQ(found.get<std::string>(ptree::path_type("a b", '\0')), "\\x");
    EXPECT_EQ(logText(), "");
}

}  // namespace
