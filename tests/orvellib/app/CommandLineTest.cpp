#include "orvellib/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An argument vector the options can be taken from.
struct Arguments {
    explicit Arguments(std::vector<std::string> list)
        : strings(std::move(list))
    {
        for (std::string& s : strings)
            pointers.push_back(s.data());
        argc = static_cast<int>(pointers.size());
        argv = pointers.data();
    }
    std::vector<std::string> visible() const { return std::vector<std::string>(argv, argv + argc); }
    std::vector<std::string> all() const { return std::vector<std::string>(argv, argv + pointers.size()); }

    std::vector<std::string> strings;
    std::vector<char*> pointers;
    int argc;
    char** argv;
};

TEST(TakeOption, MovesTheFirstMatchBehindTheRemainingArguments)
{
    Arguments args({"prog", "a", "--console", "b", "--console"});
    EXPECT_TRUE(Orvel::takeOption(&args.argc, &args.argv, "--console"));
    EXPECT_EQ(args.visible(), (std::vector<std::string> {"prog", "a", "b", "--console"}));
    EXPECT_EQ(args.all(), (std::vector<std::string> {"prog", "a", "b", "--console", "--console"}));
}

TEST(TakeOption, MatchesOnlyExactArgumentsAfterTheProgramName)
{
    for (const char* argument : {"--Console", "--console=1", "-console", "--consol"}) {
        Arguments args({"prog", argument});
        EXPECT_FALSE(Orvel::takeOption(&args.argc, &args.argv, "--console")) << argument;
        EXPECT_EQ(args.argc, 2);
    }
    Arguments programOnly({"--console"});
    EXPECT_FALSE(Orvel::takeOption(&programOnly.argc, &programOnly.argv, "--console"));
}

TEST(HandleCommandLine, ConsoleAloneIsConsumedAndProcessingContinues)
{
    Arguments args({"prog", "--console", "shared", "plugin.log", "app.log"});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Orvel::handleCommandLine(&args.argc, &args.argv));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(args.visible(), (std::vector<std::string> {"prog", "shared", "plugin.log", "app.log"}));

    Arguments none({"prog"});
    EXPECT_FALSE(Orvel::handleCommandLine(&none.argc, &none.argv));
}

TEST(HandleCommandLine, OnlyTheFirstInformationalOptionActs)
{
    Arguments args({"prog", "--qt", "--console", "--version"});
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Orvel::handleCommandLine(&args.argc, &args.argv));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.2.88.30723 plugin\n");
    EXPECT_EQ(args.visible(), (std::vector<std::string> {"prog", "--qt"}));
}

}  // namespace
