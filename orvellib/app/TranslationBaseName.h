#pragma once

namespace Orvel {

// The base name of the product's translation files ("<base>_<code>.qm"),
// empty by default; the product sets it before creating the application
// object. Empty means the product's display name, lower-cased, with '_' for
// every space.
extern char translationBaseName[16];

// Stores a base name, cut to fit the buffer and always terminated.
void setTranslationBaseName(const char* name);

}  // namespace Orvel
