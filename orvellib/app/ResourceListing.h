#pragma once

#include <QString>

namespace Orvel {

// The absolute path of every file below a folder of Qt's resource system,
// one per line.
QString listResources(const QString& folder);

}  // namespace Orvel
