/*
 * Turns language settings into two-letter codes. It keeps a fixed table of the languages with
 * their own names, a normalizer for stored codes and readers of the POSIX locale environment.
 */
#include "orvellib/app/LanguageCodes.h"

#include <QStringList>

#include <cstdlib>

namespace Orvel {
namespace {

bool isAsciiLower(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}
bool isAsciiUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

}  // namespace

const std::array<KnownLanguage, 9>& knownLanguages()
{
    static const std::array<KnownLanguage, 9> languages = {{
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"it", "Italiano"},
        {"pt", "Português"},
        {"jp", "日本語"},
        {"cn", "简体中文"},
        {"ru", "Русский"},
    }};
    return languages;
}

bool isOfferedLanguage(const QString& code, const QString& languageList)
{
    // Exactly two characters are required, so a listed "en_US" is never offered.
    return code.size() == 2 && languageList.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(code);
}

QString normalizedLanguage(const QString& code, const QString& languageList)
{
    static const char* const byDigit[10] = {"en", "de", "fr", "es", "ru", "it", "pt", "jp", "en", "en"};
    QString language = code;
    // A lone ASCII digit indexes byDigit: "4" becomes "ru", while "8" and "9" become "en". The
    // ASCII test keeps other Unicode digits out of the table.
    if (language.size() == 1 && language[0].isDigit() && language[0].unicode() < 0x80)
        language = QLatin1String(byDigit[language[0].unicode() - '0']);
    if (language == QLatin1String("sp"))
        language = QStringLiteral("es");
    // Anything else outside the space-separated list ends as "en".
    if (!isOfferedLanguage(language, languageList))
        language = QStringLiteral("en");
    return language;
}

QString languageOfLocaleName(const QString& localeName)
{
    // Names too short for "xx_YY" give "en", such as "C". "POSIX" passes this test but fails the
    // pattern below.
    if (localeName.size() <= 4)
        return QStringLiteral("en");
    const bool wellFormed = isAsciiLower(localeName[0]) && isAsciiLower(localeName[1])
        && localeName[2] == QLatin1Char('_') && isAsciiUpper(localeName[3]) && isAsciiUpper(localeName[4]);
    return wellFormed ? localeName.left(2) : QStringLiteral("en");
}

QString preferredLocaleName()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable wins, and a colon list such as "de:en" yields "de".
        if (value && *value)
            return QString::fromLocal8Bit(value).section(QLatin1Char(':'), 0, 0);
    }
    return QString();
}

}  // namespace Orvel
