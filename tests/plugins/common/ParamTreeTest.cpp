// The parameter trees a master writes and reads, whatever global locale the
// host process has set.

#include "tests/support/ScopedCommaLocale.h"

#include "plugins/common/DescriptionReader.h"
#include "plugins/common/MasterValues.h"
#include "plugins/common/ValuesTreeWriter.h"

#include <gtest/gtest.h>


namespace {

using namespace Pentimor::Plugins;

// Trees under a global locale with a decimal comma.
class ParamTree : public ::testing::Test {
private:
    // Lives as long as each test, so every write and read below runs under a global locale with a
    // decimal comma; the writer still giving "1234.5" shows it ignores that locale.
    Pentimor::Test::ScopedCommaLocale commaLocale_;
};

TEST_F(ParamTree, ValuesAreWrittenInTheClassicLocaleInTheWritersOrder)
{
    ValuesTreeWriter writer;
    writer.param(12345).put("name", "Relief").put("hidden", true).put("type", "slider").put("value", 1234.5);
    // An unsigned value is written in full as 4279246896, not as the negative number its bits
    // would make in a signed 32-bit int.
    writer.param(8).put("value", 0xFF102030u);
    EXPECT_EQ(writer.text(),
              "param\n{\n    id 12345\n    name Relief\n    hidden true\n    type slider\n    value 1234.5\n}\n"
              "param\n{\n    id 8\n    value 4279246896\n}\n");
}

TEST_F(ParamTree, EntriesReadTheirKeysWithDefaults)
{
    const std::vector<ParamEntry> entries = readParamEntries(
        "param\n{\n    id 27\n    type combobox\n    values \"Custom|Default|Oil Painting\"\n    def 2\n}\n"
        "param\n{\n    type slider\n    def 2.5\n    hidden true\n    disabled false\n}\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id(), 27);
    EXPECT_EQ(entries[0].text("values"), "Custom|Default|Oil Painting");
    EXPECT_EQ(entries[0].value<int>("def"), 2);
    EXPECT_FALSE(entries[0].flag("hidden"));
    // An entry with no id reads as -1, and a key that is absent falls back to the given default,
    // false or an empty string.
    EXPECT_EQ(entries[1].id(), -1);
    EXPECT_EQ(entries[1].value<double>("def", 0.0), 2.5);
    EXPECT_EQ(entries[1].value<double>("min", 0.0), 0.0);
    // value<int> refuses a key whose text is not a whole number instead of cutting it down.
    EXPECT_EQ(entries[1].value<int>("def"), std::nullopt);  // 2.5 is no integer
    EXPECT_TRUE(entries[1].flag("hidden"));
    EXPECT_FALSE(entries[1].flag("disabled"));
    EXPECT_EQ(entries[1].text("caption"), "");
    // Text cut off inside an entry gives no entries at all, not a partial one.
    EXPECT_TRUE(readParamEntries("param { id").empty());
}

TEST_F(ParamTree, MasterValuesFollowTheDescriptionAndTheAnswers)
{
    MasterValues values = MasterValues::fromDescription(
        readParamEntries("param\n{\n    id 27\n    values \"Custom|Default|Oil Painting\"\n    value 2\n}\n"
                         "param\n{\n    id 3\n    value 1000.25\n}\n"
                         "param\n{\n    id 1\n    type startgroup\n}\n"));
    // Choices count from 1 in the "|"-separated values, so "Oil Painting" is 3; only a whole name
    // matches, and id 3 has no values to choose from.
    EXPECT_EQ(values.choiceIndex(27, "Oil Painting"), 3);
    EXPECT_EQ(values.choiceIndex(27, "Oil"), std::nullopt);
    EXPECT_EQ(values.choiceIndex(3, "Default"), std::nullopt);

    // apply takes each answer's value by id: 7 replaces 1000.25; the force key is not kept in
    // text().
    values.apply(readParamEntries("param\n{\n    id 3\n    value 7\n    force true\n}\n"));
    EXPECT_EQ(values.value(3), 7.0);
    EXPECT_EQ(values.value(1), std::nullopt);
    // text() here lists ids in rising order, 3 before 27, each with only id and value; the
    // startgroup entry, which has no value, is left out.
    EXPECT_EQ(values.text(), "param\n{\n    id 3\n    value 7\n}\nparam\n{\n    id 27\n    value 2\n}\n");
}

}  // namespace
