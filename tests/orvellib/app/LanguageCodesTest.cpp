#include "orvellib/app/LanguageCodes.h"

#include <gtest/gtest.h>

namespace {

using Orvel::defaultLanguageList;

struct NormalisationCase {
    const char* request;
    const char* list;
    const char* expected;
};

class LanguageNormalisation : public ::testing::TestWithParam<NormalisationCase> {};

TEST_P(LanguageNormalisation, GivesOfferedCode)
{
    const NormalisationCase& c = GetParam();
    EXPECT_EQ(Orvel::normalizedLanguage(QString::fromLatin1(c.request), QString::fromLatin1(c.list)),
              QString::fromLatin1(c.expected))
        << c.request << " in \"" << c.list << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageNormalisation,
    ::testing::Values(
        NormalisationCase {"0", defaultLanguageList, "en"}, NormalisationCase {"1", defaultLanguageList, "de"},
        NormalisationCase {"2", defaultLanguageList, "fr"}, NormalisationCase {"3", defaultLanguageList, "es"},
        NormalisationCase {"4", defaultLanguageList, "ru"}, NormalisationCase {"5", defaultLanguageList, "it"},
        NormalisationCase {"6", defaultLanguageList, "pt"}, NormalisationCase {"7", defaultLanguageList, "jp"},
        NormalisationCase {"8", defaultLanguageList, "en"}, NormalisationCase {"9", defaultLanguageList, "en"},
        NormalisationCase {"sp", defaultLanguageList, "es"}, NormalisationCase {"de", defaultLanguageList, "de"},
        NormalisationCase {"xx", defaultLanguageList, "en"}, NormalisationCase {"cn", defaultLanguageList, "en"},
        // Only whole entries count: no substrings, no empty code.
        NormalisationCase {"", defaultLanguageList, "en"}, NormalisationCase {"e", defaultLanguageList, "en"},
        NormalisationCase {"n ", defaultLanguageList, "en"},
        NormalisationCase {"en de", defaultLanguageList, "en"}, NormalisationCase {"cn", "en cn", "cn"},
        NormalisationCase {"de", "de", "de"}, NormalisationCase {"fr", "de", "en"}));

TEST(LanguageCodes, ChooserKnowsNineLanguagesInOrder)
{
    const char* expected[] = {"en", "de", "fr", "es", "it", "pt", "jp", "cn", "ru"};
    ASSERT_EQ(Orvel::knownLanguages().size(), 9u);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_STREQ(Orvel::knownLanguages()[i].code, expected[i]);
    EXPECT_EQ(QString::fromUtf8(Orvel::knownLanguages()[6].nativeName), QStringLiteral("日本語"));
}

TEST(LanguageCodes, PreferredLanguageNeedsLanguageUnderscoreCountry)
{
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "de"}, {"fr_FR.UTF-8", "fr"}, {"de-DE", "en"}, {"de", "en"},    {"zh-Hans", "en"},
        {"", "en"},      {"C", "en"},           {"DE_de", "en"}, {"POSIX", "en"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Orvel::languageOfLocaleName(QString::fromLatin1(name)), QString::fromLatin1(expected)) << name;
}

}  // namespace
