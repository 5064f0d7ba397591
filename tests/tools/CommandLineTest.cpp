// The command-line conventions every tool shares, and finding a choice by the
// name a person types.
#include "tools/host-support/CommandLine.h"
#include "tools/host-support/ChoiceNames.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Pentimor::HostSupport;

namespace {

// Records what the option callbacks received. "unset" tells an option never given apart from any
// value.
struct Taken {
    std::string size = "unset";
    bool quiet = false;
    std::vector<std::string> positionals;
};

// The callbacks capture taken by reference, so it must outlive the returned CommandLine. The
// default "4" only appears in the help: with no --size given, size stays "unset".
CommandLine sampleLine(Taken& taken)
{
    CommandLine line("sample", "<input> <output>", "Does a sample thing.\n");
    line.option("--size", "N", "the size", "4", [&](const std::string& value) {
        // Throws for values outside 1 to 64. readCommandLine turns that into exit status 2 and a
        // message such as "--size: '0' is not a whole number from 1 to 64".
        taken.size = std::to_string(wholeNumberOption("--size", value, 1, 64));
    });
    line.flag("--quiet", "say nothing", [&] { taken.quiet = true; });
    return line;
}

TEST(CommandLine, ReadsOptionsAnywhereAndAnswersHelpVersionAndMistakes)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;  // -1: the tool runs
        const char* firstOut;
        const char* firstError;
        const char* size;
        std::vector<std::string> positionals;
    };
    // Options may follow positionals. "--" ends option reading, and a lone "-" is a positional. -h
    // and --help win even when an unknown option follows, and a number that overflows is refused
    // as not whole.
    const Case cases[] = {
        {{"in", "out"}, -1, "", "", "unset", {"in", "out"}},
        {{"in", "--size", "8", "out", "--quiet"}, -1, "", "", "8", {"in", "out"}},
        {{"--size=9", "in", "out"}, -1, "", "", "9", {"in", "out"}},
        {{"--", "-in", "--size"}, -1, "", "", "unset", {"-in", "--size"}},
        {{"-"}, -1, "", "", "unset", {"-"}},
        {{"-h"}, 0, "usage: sample [options] <input> <output>", "", "unset", {}},
        {{"in", "--help", "--bogus"}, 0, "usage: sample [options] <input> <output>", "", "unset", {}},
        {{"--version"}, 0, "sample (Pentimor Video) 1.2.88", "", "unset", {}},
        {{"--bogus", "in", "out"}, 2, "", "sample: unknown option --bogus", "unset", {}},
        {{"in", "out", "--size"}, 2, "", "sample: --size needs a value (N)", "unset", {}},
        {{"--size", "0", "in"}, 2, "", "sample: --size: '0' is not a whole number from 1 to 64", "unset", {}},
        {{"--size", "99999999999999999999"},
         2,
         "",
         "sample: --size: '99999999999999999999' is not a whole",
         "unset",
         {}},
        {{"--quiet=yes"}, 2, "", "sample: --quiet takes no value", "unset", {}},
    };
    // Each case gets a fresh Taken and CommandLine, since the callbacks write into taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        Taken taken;
        const CommandLine line = sampleLine(taken);
        std::ostringstream out;
        std::ostringstream errors;
        // An empty optional means the tool should run, and the lambda is then handed the
        // positionals. Otherwise the value is the exit status: 0 for help and version, 2 for
        // mistakes.
        const std::optional<int> status = readCommandLine(
            line, c.arguments,
            [&](const std::vector<std::string>& positionals) { taken.positionals = positionals; }, out, errors);
        EXPECT_EQ(status.value_or(-1), c.status);
        // rfind(prefix, 0) == 0 tests that the text starts with the prefix. An empty prefix always
        // matches, so "" checks nothing.
        EXPECT_EQ(out.str().rfind(c.firstOut, 0), 0u) << out.str();
        EXPECT_EQ(errors.str().rfind(c.firstError, 0), 0u) << errors.str();
        // Every mistake also prints a hint line after its message.
        if (c.status == 2) {
            EXPECT_NE(errors.str().find("\ntry 'sample --help'\n"), std::string::npos);
        }
        // Size stays "unset" in every refused case: "--size 0" throws inside the callback before
        // the assignment.
        EXPECT_EQ(taken.size, c.size);
        if (c.status == -1) {
            EXPECT_EQ(taken.positionals, c.positionals);
        }
    }
}

// Help lines are aligned in one column, and an option with a default gets "(default: N)" appended.
TEST(CommandLine, HelpHasALinePerOptionWithItsDefault)
{
    Taken taken;
    const std::string usage = sampleLine(taken).usage();
    EXPECT_NE(usage.find("  --size N    the size (default: 4)\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("  --quiet     say nothing\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("  -h, --help  print this help and exit\n"), std::string::npos) << usage;
}

TEST(CommandLine, RangeCheckedValues)
{
    // 1 << 30 is 1073741824, so the upper bound itself is accepted.
    EXPECT_EQ(wholeNumbersOption("--origin", "-3,1073741824", 2, -(1LL << 30), 1LL << 30),
              (std::vector<long long> {-3, 1073741824}));
    // 2147483600 is above 1073741824 and is refused, even though it still fits in an int.
    EXPECT_THROW(wholeNumbersOption("--origin", "2147483600,0", 2, -(1LL << 30), 1LL << 30),
                 std::invalid_argument);
    EXPECT_THROW(wholeNumbersOption("--origin", "1,2,3", 2, -10, 10), std::invalid_argument);
    // "1,2,3" has too many values and "1," has an empty one; both are refused.
    EXPECT_THROW(wholeNumbersOption("--origin", "1,", 2, -10, 10), std::invalid_argument);
    EXPECT_EQ(numberOption("--time", "-2.5", -10, 10), -2.5);
    // Refused: values that are not finite, out of range, that overflow a double (1e400), empty, or
    // with trailing characters.
    for (const char* refused : {"inf", "nan", "11", "1e400", "", "2x"})
        EXPECT_THROW(numberOption("--time", refused, -10, 10), std::invalid_argument) << refused;
}

TEST(ChoiceNames, MatchWithoutRegardToCaseAndNameTheClosest)
{
    const std::vector<std::string> presets = {"Custom",       "Default",       "Abstract",    "Oil Art",
                                              "Fine Strokes", "Heavy Strokes", "Wide Strokes"};
    // The match is on the whole name, ignoring case, so "Oil" is no prefix match for "Oil Art".
    EXPECT_EQ(findChoice(presets, "abstract"), 2u);
    EXPECT_EQ(findChoice(presets, "OIL ART"), 3u);
    EXPECT_EQ(findChoice(presets, "Oil"), std::nullopt);
    EXPECT_EQ(unknownChoiceMessage("preset", "strokes", presets),
              "unknown preset 'strokes'; the closest are 'Fine Strokes', 'Heavy Strokes', 'Wide Strokes'");
    EXPECT_EQ(unknownChoiceMessage("preset", "Abstrac", presets)
                  .rfind("unknown preset 'Abstrac'; the closest are "
                         "'Abstract'",
                         0),
              0u);
    // With no choices to offer, the message stops after the unknown name.
    EXPECT_EQ(unknownChoiceMessage("preset", "x", {}), "unknown preset 'x'");
}

}  // namespace
