/*
 * Parses, matches, prunes and prints log rules of the form "category=level" or "prefix*=level".
 * parseLogRules splits the text into rules; pruneLogRules removes rules made redundant by others,
 * using covers. matches tests a category name, keeping categories that begin with "qt" out of any
 * rule whose own category does not begin with "qt". toText and logLevelName give back the text
 * form used by the log header.
 */
#include "orvellib/log/LogRule.h"

#include <QList>

#include <cstring>

namespace Orvel {
namespace {

struct LevelWord {
    const char* word;
    int level;
};

// Level words are matched exactly and case-sensitively; "true" means debug, while "false", "none"
// and "off" all mean fatal. Any other word makes the rule fail.
const LevelWord levelWords[] = {
    {"true", LogRule::Debug},      {"debug", LogRule::Debug},       {"info", LogRule::Info},
    {"warning", LogRule::Warning}, {"critical", LogRule::Critical}, {"fatal", LogRule::Fatal},
    {"false", LogRule::Fatal},     {"none", LogRule::Fatal},        {"off", LogRule::Fatal},
};

const char qtCategoryPrefix[] = "qt";

// Only the first two characters are compared, so "qt.network" and "qtfoo" both count as Qt
// categories.
bool isQtCategory(const char* categoryName)
{
    return std::strncmp(categoryName, qtCategoryPrefix, sizeof(qtCategoryPrefix) - 1) == 0;
}

bool levelFromWord(const QByteArray& word, int& level)
{
    for (const LevelWord& entry : levelWords) {
        if (word == entry.word) {
            level = entry.level;
            return true;
        }
    }
    return false;
}

}  // namespace

bool LogRule::parse(const char* text, std::size_t length)
{
    const QByteArray rule(text, static_cast<int>(length));
    // A rule needs exactly one '=', so "a=b=c" and "a" are both rejected.
    if (rule.count('=') != 1)
        return false;
    const int equals = rule.indexOf('=');
    QByteArray pattern = rule.left(equals).trimmed();
    const QByteArray word = rule.mid(equals + 1).trimmed();
    if (pattern.isEmpty() || word.isEmpty() || !levelFromWord(word, level))
        return false;
    const int stars = pattern.count('*');
    // One '*' is allowed, and only as the last character; "lib*" becomes a prefix rule for "lib",
    // while "l*b" fails.
    if (stars > 1 || (stars == 1 && !pattern.endsWith('*')))
        return false;
    match = stars == 1 ? Prefix : Exact;
    if (match == Prefix)
        pattern.chop(1);
    category = pattern;
    return true;
}

bool LogRule::covers(const LogRule& a, const LogRule& b)
{
    // a covers b when every category b can match, a matches too. For example, "lib*" covers
    // "lib.gui" and "lib.gui*". A rule that is shorter, or that does not name Qt categories, never
    // covers one that does.
    if (b.category.size() < a.category.size() || (b.namesQtCategories() && !a.namesQtCategories()))
        return false;
    if (a.match == Prefix)
        return b.category.startsWith(a.category);
    // An exact rule covers only an identical exact rule.
    return b.match == Exact && a.category == b.category;
}

bool LogRule::matches(const char* categoryName) const
{
    // A non-Qt rule never matches a Qt category, so the empty prefix rule "*" reaches every
    // category except those beginning with "qt".
    if (!namesQtCategories() && isQtCategory(categoryName))
        return false;
    if (match == Prefix)
        return std::strncmp(categoryName, category.constData(), static_cast<std::size_t>(category.size())) == 0;
    return category == categoryName;
}

bool LogRule::namesQtCategories() const
{
    return isQtCategory(category.constData());
}

QByteArray LogRule::toText() const
{
    QByteArray text = category;
    if (match == Prefix)
        text += '*';
    return text + '=' + logLevelName(level);
}

const char* logLevelName(int level)
{
    switch (level) {
    case LogRule::Debug:
        return "debug";
    case LogRule::Warning:
        return "warning";
    case LogRule::Critical:
        return "critical";
    case LogRule::Fatal:
        return "fatal";
    case LogRule::Info:
        return "info";
    default:
        return "<error>";
    }
}

// The defaults log critical and fatal messages for every non-Qt category, and warnings and above
// for Qt categories through the "qt" prefix.
std::vector<LogRule> defaultLogRules()
{
    return {
        LogRule {QByteArray(""), LogRule::Critical, LogRule::Prefix},
        LogRule {QByteArray(qtCategoryPrefix), LogRule::Warning, LogRule::Prefix},
    };
}

void parseLogRules(std::vector<LogRule>& rules, QString& errors, const char* text, std::size_t length)
{
    QByteArray rulesText(text, static_cast<int>(length));
    // Everything after the first '#' anywhere in the text is dropped, including the lines that
    // follow it.
    const int comment = rulesText.indexOf('#');
    if (comment >= 0)
        rulesText = rulesText.left(comment).trimmed();
    for (const QByteArray& line : rulesText.split('\n')) {
        for (const QByteArray& piece : line.split(';')) {
            // An empty piece, as after a trailing ';', is skipped without an error.
            if (piece.isEmpty())
                continue;
            LogRule rule;
            if (rule.parse(piece.constData(), static_cast<std::size_t>(piece.size())))
                rules.push_back(rule);
            else
                errors +=
                    QStringLiteral("Logger ERROR: LogRule::parse() failed on \"%1\"").arg(QString::fromUtf8(piece));
        }
    }
}

// The first pass drops any rule covered by a rule after it; for example, in ["lib.gui=debug",
// "lib*=warning"] the first rule goes.
void pruneLogRules(std::vector<LogRule>& rules)
{
    for (std::size_t i = 0; i < rules.size();) {
        bool coveredLater = false;
        for (std::size_t j = i + 1; j < rules.size() && !coveredLater; ++j)
            coveredLater = LogRule::covers(rules[j], rules[i]);
        if (coveredLater)
            rules.erase(rules.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // The second pass walks backwards and compares each rule only with the nearest earlier rule
    // that covers it. If both have the same level, the later one adds nothing and is erased, so
    // ["lib*=warning", "lib.gui=warning"] keeps only "lib*".
    for (std::size_t i = rules.size(); i-- > 1;) {
        for (std::size_t j = i; j-- > 0;) {
            if (!LogRule::covers(rules[j], rules[i]))
                continue;
            if (rules[j].level == rules[i].level)
                rules.erase(rules.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

}  // namespace Orvel
