#pragma once

#include "VRPC/FileIdentity.h"

#include <string>

namespace Orvel::VRPC {

// Removes a file in a detached background thread, retrying every 500 ms for
// 10 seconds, as long as the path still names the file `created`; used when
// a channel file could not be removed at once.
void startEraserThread(std::string path, FileIdentity created);

// Unlinks a file, repeating while the call is interrupted; true on success.
bool unlinkRetrying(const std::string& path);

}  // namespace Orvel::VRPC
