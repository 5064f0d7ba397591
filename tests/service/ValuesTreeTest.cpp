/*
 * Checks how the service reads parameter values out of a property tree of param children: number
 * rounding, integer selectors, lookup by id, and the log lines written for ids that are missing.
 * The fixture points the thunk and application logs into each test's own temporary folder and
 * clears them afterwards, so a test can compare the whole thunk log text. valuesWith builds the
 * trees, one param child per entry with an id and, unless the value is null, a value.
 */
#include "service/ValuesTree.h"
#include "service/ParamSettings.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "VRPC/ThunkLog.h"

#include <gtest/gtest.h>

#include <climits>

namespace Pentimor {
namespace {

using boost::property_tree::ptree;

// Entries keep their order and duplicates, so a test can check which of two equal ids wins.
ptree valuesWith(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    ptree tree;
    for (const auto& [id, value] : entries) {
        ptree child;
        child.put("id", id);
        if (value)
            child.put("value", value);
        tree.add_child("param", child);
    }
    return tree;
}

class ServiceValuesTree : public ::testing::Test {
protected:
    // Set before each test so getValue's not-found lines land in this test's own file and nowhere
    // else.
    void SetUp() override { Orvel::VRPC::setLogPaths(env.path("thunk.log"), env.path("app.log")); }
    void TearDown() override { Orvel::VRPC::setLogPaths("", ""); }

    std::string logText() const { return Pentimor::Test::readFile(env.path("thunk.log")); }

    Pentimor::Test::ScopedTestEnvironment env;
};

TEST_F(ServiceValuesTree, GetValueRoundsHalvesAwayFromZeroAndReadsUnreadableAsZero)
{
    const std::pair<const char*, float> cases[] = {
        {"12.5", 13.0f}, {"-0.5", -1.0f}, {"12.4", 12.0f}, {"7", 7.0f},      {"-2.5", -3.0f},
        {"abc", 0.0f},   {"3x", 0.0f},    {"", 0.0f},      {"1e3", 1000.0f},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(getValue(valuesWith({{"5", text}}), 5), expected) << text;
    // A param that has no value reads as 0 and, unlike a missing id, writes no log line.
    EXPECT_EQ(getValue(valuesWith({{"5", nullptr}}), 5), 0.0f);
    EXPECT_EQ(logText(), "");
}

TEST_F(ServiceValuesTree, FirstMatchingChildWinsAndABadIdCountsAsMinusOne)
{
    const ptree values = valuesWith({{"x", "4"}, {"9", "1"}, {"9", "2"}});
    EXPECT_EQ(getValue(values, 9), 1.0f);
    // Asking for -1 finds the child whose id "x" cannot be read as a number.
    EXPECT_EQ(getValue(values, -1), 4.0f);
}

TEST_F(ServiceValuesTree, AMissingParameterIsZeroWithOneLogLine)
{
    EXPECT_EQ(getValue(valuesWith({{"8", "3"}}), 9), 0.0f);
    EXPECT_EQ(getIntValue(valuesWith({{"8", "3"}})), 0);
    // getIntValue always looks up id 27, as its log line shows.
    EXPECT_EQ(logText(), "[S]: getValue() -- not found id 9\n[S]: getIntValue() -- not found id 27\n");
}

TEST_F(ServiceValuesTree, SelectorValueIsReadAsAnInteger)
{
    // "2147483648" is one past INT_MAX and reads as 0 rather than saturating, unlike the float
    // path in readParamSettings below.
    const std::pair<const char*, int> cases[] = {
        {"3", 3},          {"-7", -7}, {"3.5", 0}, {"x", 0}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"2147483648", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(getIntValue(valuesWith({{"27", text}})), expected) << text;
    EXPECT_EQ(getIntValue(valuesWith({{"27", nullptr}})), 0);
    EXPECT_EQ(logText(), "");
}

TEST_F(ServiceValuesTree, ReadParamSettingsOverwritesEverySlotAndSaturates)
{
    ParamSettings settings = kDefaultParamSettings;
    // 1e30 and -1e30 saturate to INT_MAX and INT_MIN, and 12.5 rounds up to 13; each slot not
    // given becomes 0 instead of keeping its default.
    readParamSettings(settings, valuesWith({{"2", "9"}, {"9", "1e30"}, {"12", "-1e30"}, {"25", "12.5"}}));
    ParamSettings expected {};
    expected[slotOf(ParamRegion)] = 9;
    expected[slotOf(ParamSeed)] = INT_MAX;
    expected[slotOf(ParamThicknessStroke)] = INT_MIN;
    expected[slotOf(ParamDeformationRandom)] = 13;
    EXPECT_EQ(settings, expected);

    // Every other slider is named as missing, in slot order.
    std::string lines;
    for (const ParameterInfo& row : kSliderRows) {
        if (row.id != ParamRegion && row.id != ParamSeed && row.id != ParamThicknessStroke
            && row.id != ParamDeformationRandom)
            lines += "[S]: getValue() -- not found id " + std::to_string(row.id) + "\n";
    }
    EXPECT_EQ(logText(), lines);
}

}  // namespace
}  // namespace Pentimor
