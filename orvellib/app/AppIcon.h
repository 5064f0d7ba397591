#pragma once

#include <QIcon>

namespace Orvel {

// The application icon from the files ":/appicon/Resources/<Name>_<N>x<N>.png",
// <Name> being the product's display name without spaces (any case); one
// entry per square size. Null when no file matches.
QIcon loadAppIcon();

}  // namespace Orvel
