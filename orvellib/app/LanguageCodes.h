#pragma once

#include <QString>

#include <array>

namespace Orvel {

// A language the application can be shown in, with its name in that language.
struct KnownLanguage {
    const char* code;
    const char* nativeName;  // UTF-8
};

// The languages the chooser knows, in chooser order.
const std::array<KnownLanguage, 9>& knownLanguages();

// The languages offered when nothing else says otherwise.
inline constexpr char defaultLanguageList[] = "en de fr es ru it pt jp";

// Whether code is one whole two-letter entry of the space-separated list.
bool isOfferedLanguage(const QString& code, const QString& languageList);

// A lower-case language request made into an offered code: a digit names a
// language (1 de, 2 fr, 3 es, 4 ru, 5 it, 6 pt, 7 jp, others en), "sp" means
// es, and anything not offered becomes en.
QString normalizedLanguage(const QString& code, const QString& languageList);

// The two-letter language of a preferred-language entry of the form "ll_CC..."
// (two lower-case letters, '_', two upper-case letters); "en" for any other form.
QString languageOfLocaleName(const QString& localeName);

// The user's preferred locale name: the first entry of LANGUAGE, else LC_ALL,
// LC_MESSAGES or LANG, whichever is set first; empty when none is.
QString preferredLocaleName();

}  // namespace Orvel
