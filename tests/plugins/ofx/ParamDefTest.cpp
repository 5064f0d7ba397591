/*
 * Checks how description text becomes parameter definitions: readParamEntries splits the text into
 * entries, readParamDef turns one entry into a ParamDef with type, default value, range, flags,
 * host name and group, and readParamDefs fills a ParamDefs container keyed by id. Group membership
 * follows the order of entries in the text, and a later entry with a repeated id replaces the
 * earlier one. choiceOptions and defaultChoice cover a combobox's option list and how its default
 * is mapped to an option index.
 */
#include "plugins/ofx/ParamDef.h"

#include "plugins/common/DescriptionReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Pentimor::OFX;

// Expects exactly one entry but does not stop the test otherwise: with none it returns a default
// ParamDef, and with several it reads the first.
ParamDef readOne(const std::string& text)
{
    const std::vector<Pentimor::Plugins::ParamEntry> entries = Pentimor::Plugins::readParamEntries(text);
    EXPECT_EQ(entries.size(), 1u);
    return entries.empty() ? ParamDef {} : readParamDef(entries.front());
}

TEST(ParamDefReading, AbsentKeysTakeTheirDefaults)
{
    // With only a type, the id is -1 and the host name is "P_" followed by the id, giving "P_-1";
    // the range defaults to 0 through 100.
    const ParamDef def = readOne("param { type slider }");
    EXPECT_EQ(def.id, -1);
    EXPECT_EQ(def.hostName, "P_-1");
    EXPECT_EQ(def.s_type, TypeSlider);
    EXPECT_EQ(def.defaultValue.kind, KindDouble);
    EXPECT_EQ(def.defaultValue.number, 0.0);
    EXPECT_EQ(def.min, 0.0);
    EXPECT_EQ(def.max, 100.0);
    EXPECT_FALSE(def.supervise || def.disabled || def.hidden);
}

TEST(ParamDefReading, EveryTypeGetsItsDefaultValue)
{
    struct Case {
        const char* text;
        std::int32_t type;
        std::int32_t kind;
    };
    // Angle and slider defaults are doubles, checkbox a boolean, combobox an index and color a
    // colour; button, the group markers and the unknown type "wheel" carry no value, and "wheel"
    // reads as TypeOther.
    const Case cases[] = {
        {"param { id 1 type angle def 45.5 }", TypeAngle, KindDouble},
        {"param { id 2 type slider def 7 min -3 max 9 }", TypeSlider, KindDouble},
        {"param { id 3 type button caption Go }", TypeButton, KindNone},
        {"param { id 4 type startgroup }", TypeStartGroup, KindNone},
        {"param { id 5 type endgroup }", TypeEndGroup, KindNone},
        {"param { id 6 type checkbox def true }", TypeCheckbox, KindBoolean},
        {"param { id 7 type combobox def 2 values \"a|b|c\" }", TypeCombobox, KindIndex},
        {"param { id 8 type color def 4278255360 }", TypeColor, KindColour},
        {"param { id 9 type wheel }", TypeOther, KindNone},
    };
    for (const Case& c : cases) {
        const ParamDef def = readOne(c.text);
        EXPECT_EQ(def.s_type, c.type) << c.text;
        EXPECT_EQ(def.defaultValue.kind, c.kind) << c.text;
    }
    EXPECT_EQ(readOne(cases[0].text).defaultValue.number, 45.5);
    EXPECT_EQ(readOne(cases[1].text).min, -3.0);
    EXPECT_TRUE(readOne(cases[5].text).defaultValue.boolean);
    // The description's def 2 becomes index 1, so the default is counted from one in the text and
    // from zero in the ParamDef.
    EXPECT_EQ(readOne(cases[6].text).defaultValue.index, 1);
    // The decimal default 4278255360 equals 0xFF00FF00, so the colour keeps the number as written.
    EXPECT_EQ(readOne(cases[7].text).defaultValue.colour, 0xFF00FF00u);
}

TEST(ParamDefReading, ALaterEntryWithTheSameIdReplacesTheEarlierOne)
{
    ParamDefs defs;
    // Id 3 appears twice; the result holds two definitions, the lowest id first, and id 3 keeps
    // the name C from the later entry.
    readParamDefs(Pentimor::Plugins::readParamEntries("param { id 3 name A }\nparam { id 1 name B }\n"
                                                      "param { id 3 name C }"),
                  defs);
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs.begin()->first, 1);
    EXPECT_EQ(defs.at(3).name, "C");
}

// A parameter's group is where the description places it, whatever its id:
// a slider added later with the next free id stays inside its group.
TEST(ParamDefReading, EachParameterTakesTheGroupTheDescriptionPlacesItIn)
{
    ParamDefs defs;
    readParamDefs(Pentimor::Plugins::readParamEntries(
                      "param { id 27 type combobox }\n"
                      "param { id 1 type startgroup }\nparam { id 2 type slider }\nparam { type endgroup id 10 }\n"
                      "param { id 11 type startgroup }\nparam { id 12 type slider }\nparam { id 28 type slider }\n"
                      "param { type endgroup id 18 }\nparam { id 30 type checkbox }\n"),
                  defs);
    // A parameter inside a group gets the host name of its startgroup, P_1 or P_11; the group
    // markers themselves and parameters outside any group get an empty group. Id 28 follows 12 in
    // the text, so it joins P_11 although its id lies beyond that group's endgroup id 18. The
    // endgroup entries list type before id, so the key order within an entry does not matter.
    const std::pair<std::int32_t, const char*> expected[] = {
        {27, ""}, {1, ""}, {2, "P_1"}, {10, ""}, {11, ""}, {12, "P_11"}, {28, "P_11"}, {18, ""}, {30, ""}};
    ASSERT_EQ(defs.size(), std::size(expected));
    for (const auto& [id, group] : expected)
        EXPECT_EQ(defs.at(id).group, group) << id;
}

TEST(ParamDefReading, ChoiceOptionsAndDefaultChoice)
{
    // Splits on '|' and keeps empty pieces, so a trailing bar adds an empty last option and empty
    // text gives one empty option.
    EXPECT_EQ(choiceOptions("a|b|"), (std::vector<std::string> {"a", "b", ""}));
    EXPECT_EQ(choiceOptions(""), (std::vector<std::string> {""}));
    EXPECT_EQ(choiceOptions("only"), (std::vector<std::string> {"only"}));

    struct Case {
        const char* text;
        int expected;
    };
    // With three options, def 2 gives index 1, def 9 is held to the last index 2, and an absent
    // def gives 0, as does the smallest 32-bit value.
    const Case cases[] = {
        {"param { type combobox values \"a|b|c\" def 2 }", 1},
        {"param { type combobox values \"a|b|c\" def 9 }", 2},  // beyond the last option
        {"param { type combobox values \"a|b|c\" }", 0},        // absent
        {"param { type combobox values \"a|b|c\" def -2147483648 }", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultChoice(readOne(c.text)), c.expected) << c.text;
}

}  // namespace
