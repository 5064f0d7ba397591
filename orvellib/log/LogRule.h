#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

namespace Orvel {

// One log rule: which categories it names and which message types it lets
// through there. Later rules in a list take precedence over earlier ones.
struct LogRule {
    enum Level : int { Debug = 0, Warning = 1, Critical = 2, Fatal = 3, Info = 4 };
    enum Match : int { Exact = 0, Prefix = 1 };

    QByteArray category;  // the name, or the prefix of names ("" matches all)
    int level = Critical;
    int match = Exact;

    // Fills the rule from "<category>[*]=<level word>"; false when malformed.
    bool parse(const char* text, std::size_t length);
    // True when rule a matches every category that rule b matches.
    static bool covers(const LogRule& a, const LogRule& b);
    // Qt's own categories (names starting with "qt") are matched only by
    // rules that name them: "*=debug" leaves them alone, "qt.widgets*=debug"
    // does not. Some of them log every repaint at info level.
    bool matches(const char* categoryName) const;
    bool namesQtCategories() const;
    // "<category>[*]=<level name>", as listed in the log header.
    QByteArray toText() const;
};

// "debug", "warning", "critical", "fatal", "info"; "<error>" for anything else.
const char* logLevelName(int level);

// The two rules every list starts with: "*=critical" and "qt*=warning".
std::vector<LogRule> defaultLogRules();

// Appends the rules of one rule text (rules separated by ';' or newlines,
// everything after the first '#' dropped). Each malformed piece adds
// "Logger ERROR: LogRule::parse() failed on "<piece>"" to errors.
void parseLogRules(std::vector<LogRule>& rules, QString& errors, const char* text, std::size_t length);

// Drops rules that a later rule covers, then rules whose nearest earlier
// cover has the same level.
void pruneLogRules(std::vector<LogRule>& rules);

}  // namespace Orvel
