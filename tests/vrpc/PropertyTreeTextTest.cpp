#include "ThunkLogFixture.h"

#include "VRPC/PropertyTreeText.h"

using boost::property_tree::ptree;
using Orvel::VRPC::deserialize;
using Orvel::VRPC::serialize;

namespace {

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
    tree.add_child("param", ptree()).put("id", 3);
    return tree;
}

using PropertyTreeTextTest = ThunkLogFixture;

TEST_F(PropertyTreeTextTest, RoundTripKeepsOrderRepeatedKeysAndEscapes)
{
    const ptree tree = descriptionLikeTree();
    const std::string text = serialize(tree);
    EXPECT_EQ(deserialize(text), tree);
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
    EXPECT_EQ(log.rfind("[S]: deserialize : ptree_error caught, ", 0), 0u) << log;
    EXPECT_EQ(log.back(), ' ');
    EXPECT_EQ(log.find("deserialize"), log.rfind("deserialize"));
}

TEST_F(PropertyTreeTextTest, DirectivesFromThePeerAreRefused)
{
    const std::string secret = environment.path("secret.info");
    Pentimor::Test::writeFile(secret, "secret 42\n");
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
    const ptree tree = deserialize("name \"#1 brush\"\ncolor #ff0000\n");
    EXPECT_EQ(tree.get<std::string>("name"), "#1 brush");
    EXPECT_EQ(tree.get<std::string>("color"), "#ff0000");
}

}  // namespace
