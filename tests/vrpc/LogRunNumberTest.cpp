/*
 * Tests the log run numbers. logRunNumberOf reads the number from names like Orvel_<n> or
 * OrvelRPC_<n> followed by exactly four characters. reserveLogRunNumber deletes the oldest
 * numbered logs, creates OrvelRPC_<next>.log and returns the next number, or -1 for a missing
 * folder. Each test builds its folder in a ScopedTestEnvironment, then checks the numbers returned
 * and the files left, including under simultaneous reservations.
 */
#include "TestFiles.h"
#include "tests/support/ScopedTestEnvironment.h"

#include "VRPC/LogRunNumber.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>
#include <vector>

namespace {

using Orvel::VRPC::logRunNumberOf;
using Orvel::VRPC::reserveLogRunNumber;
namespace fs = std::filesystem;

// Bare file names in a set, so the checks below can count them by name.
std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(LogRunNumberTest, NamesThatCarryARunNumber)
{
    // A number counts only if it has a successor in int, so 2147483647 and overflowing digits give
    // none while 2147483646 is kept. "007" is read as decimal 7.
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {
        {"Orvel_12.log", 12},
        {"OrvelRPC_7.log", 7},
        {"OrvelRPC_7.txt", 7},  // any four characters after the number
        {"Orvel_5.ab!", 5},
        {"Orvel_007.log", 7},
        {"OrvelRPC_7.logs", {}},  // five characters after the number
        {"OrvelRPC_x7.log", {}},  // no digits after the prefix
        {"Orvel_.log.log", {}},
        {"Orvel_1.lo", {}},  // not longer than 10 characters
        {"orvel_12.log", {}},
        {"ORVEL.log", {}},
        {"Orvel_-3.log", {}},
        {"OrvelRPC_2147483647.log", {}},  // no successor
        {"OrvelRPC_99999999999999999999.log", {}},
        {"OrvelRPC_2147483646.log", 2147483646},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(logRunNumberOf(entry.name), entry.number);
    }
}

TEST(LogRunNumberTest, SixtyOldFilesArePrunedToFortyNineAndTheNextNumberIsReserved)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    const std::string folder = environment.path("logs");
    // Numbers 1 to 30 under both prefixes make 60 numbered files. ORVEL.log carries no number and
    // must survive.
    for (int number = 1; number <= 30; ++number) {
        Pentimor::Test::writeFile(folder + "/Orvel_" + std::to_string(number) + ".log", "");
        Pentimor::Test::writeFile(folder + "/OrvelRPC_" + std::to_string(number) + ".log", "");
    }
    Pentimor::Test::writeFile(folder + "/ORVEL.log", "");

    // The highest number is 30, so 31 is reserved.
    EXPECT_EQ(reserveLogRunNumber(folder), 31);

    const std::set<std::string> left = filesIn(folder);
    // Eleven files go: numbers 1 to 5 under both prefixes, and OrvelRPC_6. Orvel_6 stays, which
    // shows the order among equal numbers.
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(left.count("Orvel_" + std::to_string(number) + ".log"), 0u) << number;
        EXPECT_EQ(left.count("OrvelRPC_" + std::to_string(number) + ".log"), 0u) << number;
    }
    EXPECT_EQ(left.count("OrvelRPC_6.log"), 0u);
    EXPECT_EQ(left.count("Orvel_6.log"), 1u);
    EXPECT_EQ(left.count("OrvelRPC_31.log"), 1u);
    EXPECT_EQ(left.count("Orvel_31.log"), 0u);  // the application's logger creates it
    EXPECT_EQ(left.count("ORVEL.log"), 1u);
    // 49 old numbered files, the reserved OrvelRPC_31 and ORVEL.log.
    EXPECT_EQ(left.size(), 49u + 1u + 1u);
}

TEST(LogRunNumberTest, NextNumberFollowsTheHighestThatCanHaveASuccessor)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    const std::string folder = environment.path("logs");
    Pentimor::Test::writeFile(folder + "/Orvel_7.log", "");
    Pentimor::Test::writeFile(folder + "/OrvelRPC_2147483647.log", "");
    // 2147483647 has no successor and is skipped, so the next number follows 7.
    EXPECT_EQ(reserveLogRunNumber(folder), 8);
    EXPECT_TRUE(fs::exists(folder + "/OrvelRPC_8.log"));
}

TEST(LogRunNumberTest, SimultaneousReservationsNeverShareANumber)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    const std::string folder = environment.path("logs");
    fs::create_directories(folder);
    // Eight threads reserve at once in one folder.
    constexpr int reservations = 8;
    std::vector<int> numbers(reservations);
    {
        std::vector<std::thread> threads;
        for (int& number : numbers)
            threads.emplace_back([&folder, &number] { number = reserveLogRunNumber(folder); });
        for (std::thread& thread : threads)
            thread.join();
    }
    // The set has eight members only if no two threads got the same number.
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), std::size_t(reservations));
}

TEST(LogRunNumberTest, EmptyFolderStartsAtOneAndMissingFolderGivesMinusOne)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    fs::create_directories(environment.path("logs"));
    // An empty folder has no highest number, so reservation starts at 1.
    EXPECT_EQ(reserveLogRunNumber(environment.path("logs")), 1);
    EXPECT_EQ(reserveLogRunNumber(environment.path("missing")), -1);
}

}  // namespace
