/*
 * Tests for parsing log rules, for deciding when one rule covers another, for matching categories,
 * for pruning rules that change nothing, and for assembling the rule list from the environment
 * variable and a rules file. Small helpers parse one rule (recording a failure if it is rejected),
 * parse a whole string while collecting error text, and turn rules back into text so whole lists
 * can be compared. The fixture points the system folders into a scoped test environment for its
 * lifetime and writes the rules file into the writable log folder. readLogRuleSources runs first;
 * buildLogRules then turns its result into the final list.
 */
#include "orvellib/log/LogRuleSources.h"
#include "orvellib/settings/JoinPath.h"
#include "orvellib/settings/Locations.h"

#include "tests/support/ScopedTestEnvironment.h"
#include "VRPC/PlatformFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Orvel::LogRule;

// Records a non-fatal failure naming the text if parse rejects it, but returns the rule either
// way, so the calling test keeps running.
LogRule rule(const char* text)
{
    LogRule result;
    EXPECT_TRUE(result.parse(text, std::strlen(text))) << text;
    return result;
}

std::vector<QByteArray> ruleTexts(const std::vector<LogRule>& rules)
{
    std::vector<QByteArray> texts;
    for (const LogRule& r : rules)
        texts.push_back(r.toText());
    return texts;
}

// Starts from an empty list; parse errors are appended to errors, which the caller owns and may
// reuse across calls.
std::vector<LogRule> parsed(const char* text, QString& errors)
{
    std::vector<LogRule> rules;
    Orvel::parseLogRules(rules, errors, text, std::strlen(text));
    return rules;
}

TEST(LogRule, ParsesCategoryPatternsAndLevelWords)
{
    struct Case {
        const char* text;
        const char* category;
        int level;
        int match;
    };
    // The rows show that surrounding whitespace is ignored and that a trailing '*' gives a prefix
    // match with the star dropped. They also show that true means Debug, and that false, none and
    // off all mean Fatal.
    const Case cases[] = {
        {"lib.kernel=debug", "lib.kernel", LogRule::Debug, LogRule::Exact},
        {" lib.* = true ", "lib.", LogRule::Debug, LogRule::Prefix},
        {"*=info", "", LogRule::Info, LogRule::Prefix},
        {"qt.widgets=warning", "qt.widgets", LogRule::Warning, LogRule::Exact},
        {"default=critical", "default", LogRule::Critical, LogRule::Exact},
        {"a=fatal", "a", LogRule::Fatal, LogRule::Exact},
        {"a=false", "a", LogRule::Fatal, LogRule::Exact},
        {"a=none", "a", LogRule::Fatal, LogRule::Exact},
        {"a=off", "a", LogRule::Fatal, LogRule::Exact},
    };
    for (const Case& c : cases) {
        const LogRule r = rule(c.text);
        EXPECT_EQ(r.category, QByteArray(c.category)) << c.text;
        EXPECT_EQ(r.level, c.level) << c.text;
        EXPECT_EQ(r.match, c.match) << c.text;
    }
}

TEST(LogRule, RejectsMalformedRules)
{
    // Each entry breaks one rule: a second '=', an empty category or level, no '=', a star that is
    // not the single last character, or a level word that is not lower case or is unknown.
    for (const char* text :
         {"a=b=debug", "=debug", "a=", "a", "a*b=debug", "a**=debug", "*a*=debug", "a=DEBUG", "a=verbose"}) {
        LogRule r;
        EXPECT_FALSE(r.parse(text, std::strlen(text))) << text;
    }
}

TEST(LogRule, CoversWhatItMatches)
{
    struct Case {
        const char* a;
        const char* b;
        bool covers;
    };
    // A covers b when every category b matches is also matched by a. '*' covers 'q*' because, as
    // the next test shows, 'q*' also skips qt categories, while 'qt*' reaches categories that '*'
    // never matches. An exact rule never covers a prefix rule, even with the same text.
    const Case cases[] = {
        {"*=debug", "lib.kernel=debug", true},
        {"*=debug", "qt*=info", false},
        {"*=debug", "q*=info", true},
        {"q*=debug", "qt.widgets=info", false},
        {"qt*=debug", "qt.widgets*=info", true},
        {"lib.*=debug", "lib.kernel=debug", true},
        {"lib.*=debug", "lib.k*=debug", true},
        {"lib.kernel=debug", "lib.kernel=info", true},
        {"lib.kernel=debug", "lib.kernel*=info", false},
        {"lib.kernel*=debug", "lib.*=info", false},
        {"lib.gui=debug", "lib.kernel=debug", false},
        {"lib.*=debug", "qt*=debug", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogRule::covers(rule(c.a), rule(c.b)), c.covers) << c.a << " covers " << c.b;
}

TEST(LogRule, QtCategoriesAnswerOnlyToRulesThatNameThem)
{
    struct Case {
        const char* rule;
        const char* category;
        bool matches;
    };
    // Categories starting with 'qt' answer only to rules whose own text begins with 'qt', so '*'
    // and 'q*' skip them; an exact rule needs the whole category, not a leading part.
    const Case cases[] = {
        {"*=debug", "lib.kernel", true},
        {"*=debug", "qt.widgets.painting", false},
        {"q*=debug", "qt.widgets.painting", false},
        {"q*=debug", "quick", true},
        {"qt*=info", "qt.widgets.painting", true},
        {"qt.widgets*=info", "qt.widgets.painting", true},
        {"qt.widgets.painting=info", "qt.widgets.painting", true},
        {"qt.widgets=info", "qt.widgets.painting", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rule(c.rule).matches(c.category), c.matches) << c.rule << " on " << c.category;
}

TEST(LogRule, ParsingCollectsErrorsAndStopsAtComments)
{
    QString errors;
    // '#' ends the input, so the rule after the ';' inside the comment is never parsed and raises
    // no error.
    EXPECT_EQ(ruleTexts(parsed("lib.*=debug # ;lib.gui=warning", errors)),
              std::vector<QByteArray> {"lib.*=debug"});
    EXPECT_TRUE(errors.isEmpty());

    // Empty pieces between ';' are skipped, and a newline separates rules like ';'. Each bad piece
    // appends one message with no separator between messages, and parsing carries on after it.
    EXPECT_EQ(ruleTexts(parsed("a=debug;;b=DEBUG\nc*=info;=x", errors)),
              (std::vector<QByteArray> {"a=debug", "c*=info"}));
    EXPECT_EQ(errors,
              QStringLiteral("Logger ERROR: LogRule::parse() failed on \"b=DEBUG\""
                             "Logger ERROR: LogRule::parse() failed on \"=x\""));
}

TEST(LogRule, PruningDropsRulesThatChangeNothing)
{
    struct Case {
        const char* rules;
        std::vector<QByteArray> pruned;
    };
    // A rule goes when a later rule covers it, or when an earlier covering rule already gives the
    // same level. Examples are lib.kernel=debug after *=debug, qt.widgets=warning after
    // qt*=warning, and lib.*=critical after *=critical. '*=off' prints as '*=fatal' and removes
    // '*=critical' but keeps 'qt*=info', which it does not cover.
    const std::vector<Case> cases = {
        {"", {"*=critical", "qt*=warning"}},
        {"*=debug;lib.kernel=debug", {"qt*=warning", "*=debug"}},
        {"lib.*=debug;lib.gui=warning", {"*=critical", "qt*=warning", "lib.*=debug", "lib.gui=warning"}},
        {"lib.kernel=debug;lib.kernel=info", {"*=critical", "qt*=warning", "lib.kernel=info"}},
        {"qt.widgets=warning;lib.*=critical", {"*=critical", "qt*=warning"}},
        {"qt*=info;*=off", {"qt*=info", "*=fatal"}},
    };
    for (const Case& c : cases) {
        QString errors;
        std::vector<LogRule> rules = Orvel::defaultLogRules();
        Orvel::parseLogRules(rules, errors, c.rules, std::strlen(c.rules));
        Orvel::pruneLogRules(rules);
        EXPECT_EQ(ruleTexts(rules), c.pruned) << c.rules;
    }
}

TEST(LogRule, LevelNames)
{
    EXPECT_STREQ(Orvel::logLevelName(LogRule::Info), "info");
    EXPECT_STREQ(Orvel::logLevelName(LogRule::Fatal), "fatal");
    // A value outside the known levels gives a marker string instead of failing.
    EXPECT_STREQ(Orvel::logLevelName(7), "<error>");
}

class LogRuleSourcesTest : public ::testing::Test {
protected:
    // Redirects the system folders into the test environment so log locations resolve inside it;
    // the destructor clears the override with an empty value so later tests see the real folders.
    LogRuleSourcesTest() { Orvel::Platform::setSystemFolderRootForTesting(environment.path("system")); }
    ~LogRuleSourcesTest() override { Orvel::Platform::setSystemFolderRootForTesting({}); }

    // The rules file sits in the writable log folder, which writable creates, as LocationsTest
    // checks, so writing it needs no mkpath.
    QString rulesFilePath() const
    {
        return Orvel::joinPath(Orvel::Locations::writable(Orvel::LocationKind::Log),
                               QStringLiteral("LogRules.txt"));
    }
    void writeRulesFile(const QByteArray& text) const
    {
        QFile file(rulesFilePath());
        // ASSERT returns only from this helper, so a test continues after a failed open and then
        // fails on its expected results.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    Pentimor::Test::ScopedTestEnvironment environment;
};

TEST_F(LogRuleSourcesTest, NoSourcesLeaveTheDefaults)
{
    // Unsets the variable so a value inherited from the outer environment cannot add rules.
    environment.set("ORVEL_LOG_RULES", std::nullopt);
    QString errors;
    const Orvel::LogRuleSources sources = Orvel::readLogRuleSources(errors);
    EXPECT_EQ(ruleTexts(Orvel::buildLogRules(sources, errors)),
              (std::vector<QByteArray> {"*=critical", "qt*=warning"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LogRuleSourcesTest, FileSectionsOverrideTheEnvironmentInOrder)
{
    environment.set("ORVEL_LOG_RULES", std::string("lib.kernel=debug;lib.gui=debug;lib.mt=debug"));
    // Lines before the first section header are ignored, and section names are trimmed. Only the
    // common section and this product's section are read; the section in between is skipped.
    writeRulesFile("lib.mt=off  # before any section: ignored\n"
                   "[ Common ]\n"
                   "lib.gui=warning # a comment\n"
                   "lib.kernel=info\n"
                   "\n"
                   "[other product]\n"
                   "lib.mt=critical\n"
                   "[PentimorVideo]\n"
                   "lib.kernel=critical ; default=debug\n");
    QString errors;
    const Orvel::LogRuleSources sources = Orvel::readLogRuleSources(errors);
    EXPECT_EQ(sources.environment, QByteArray("lib.kernel=debug;lib.gui=debug;lib.mt=debug"));
    // Each kept line loses its comment and the spaces before it, and gets a trailing ';'. Blank
    // lines are dropped, and spaces around an inner ';' stay as written.
    EXPECT_EQ(sources.common, QByteArray("lib.gui=warning;lib.kernel=info;"));
    EXPECT_EQ(sources.product, QByteArray("lib.kernel=critical ; default=debug;"));
    // Sources apply in the order environment, common, product. lib.kernel goes debug, info,
    // critical and is then pruned, since *=critical already gives that level. lib.gui ends at
    // warning, and lib.mt=debug stays because no section that is read sets it.
    EXPECT_EQ(ruleTexts(Orvel::buildLogRules(sources, errors)),
              (std::vector<QByteArray> {"*=critical", "qt*=warning", "lib.mt=debug", "lib.gui=warning",
                                        "default=debug"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
}

TEST_F(LogRuleSourcesTest, UnreadableFileIsReportedAndTheEnvironmentStillApplies)
{
    environment.set("ORVEL_LOG_RULES", std::string("lib.*=debug"));
    // A directory at the file's path makes the open fail; the failure goes into errors while the
    // environment rules still build.
    ASSERT_TRUE(QDir().mkpath(rulesFilePath()));
    QString errors;
    const Orvel::LogRuleSources sources = Orvel::readLogRuleSources(errors);
    EXPECT_EQ(errors, QStringLiteral("Error opening \"%1\"\n").arg(rulesFilePath()));
    EXPECT_EQ(ruleTexts(Orvel::buildLogRules(sources, errors)),
              (std::vector<QByteArray> {"*=critical", "qt*=warning", "lib.*=debug"}));
}

}  // namespace
