#pragma once

#include <string>

namespace Orvel::VRPC {

// Removes a file in a detached background thread, retrying every 500 ms for
// 10 seconds; used when a channel file could not be removed at once.
void startEraserThread(std::string path);

// Unlinks a file, repeating while the call is interrupted; true on success.
bool unlinkRetrying(const std::string& path);

}  // namespace Orvel::VRPC
