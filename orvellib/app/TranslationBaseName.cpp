/*
 * Keeps the translation base name in a 16-byte global, copied in with at most 15 characters and a
 * closing NUL.
 */
#include "orvellib/app/TranslationBaseName.h"

#include <cstring>

namespace Orvel {

char translationBaseName[16] = {};

void setTranslationBaseName(const char* name)
{
    std::strncpy(translationBaseName, name ? name : "", sizeof translationBaseName - 1);
    translationBaseName[sizeof translationBaseName - 1] = '\0';
}

}  // namespace Orvel
