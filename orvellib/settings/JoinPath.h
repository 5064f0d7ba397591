#pragma once

#include <QString>

namespace Orvel {

// Joins two path parts, inserting a separator only where one is needed: the
// second part alone when the first is empty, a plain concatenation when the
// first ends with '/'.
QString joinPath(const QString& first, const QString& second);

}  // namespace Orvel
