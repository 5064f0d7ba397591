#pragma once

#include <QString>

namespace Orvel {

// The running executable's path with symbolic links resolved (from
// /proc/self/exe); empty when it cannot be read.
QString executablePath();

}  // namespace Orvel
