#pragma once

#include <QLoggingCategory>

namespace Orvel {

// "lib.kernel": the application object, languages, translations, network warm-up.
const QLoggingCategory& kernelLogCategory();
// "lib.gui": the library's widgets.
const QLoggingCategory& guiLogCategory();

}  // namespace Orvel
