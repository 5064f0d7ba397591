#pragma once

#include "HostOptions.h"
#include "HostSession.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace OfxTestHost {

// Checks what can be checked before a plug-in is loaded: every input is a
// picture that can be read, the render window lies inside its image, and every
// output's folder exists.
// Throws std::invalid_argument naming the problem.
void checkPictures(const HostOptions& options, const std::vector<std::pair<std::string, std::string>>& pictures);

// The marker colour of output pixels the plug-in did not write (A, R, G, B).
extern const std::uint8_t kOutputMarker[4];

// Paints the pictures as successive frames (times first, first + 1, …) of the
// session's instance, options.rendersAtOnce at a time, with a progress line
// per frame and a summary on `messages`. Every output is written to a
// temporary file and renamed after its render succeeded. A failed frame is
// reported (action, status, the plug-in log's last line) and ends the run:
// false, the outputs written before it stay. Once `stopped` holds, no further
// batch starts: false.
bool paintFrames(HostSession& session, const HostOptions& options,
                 const std::vector<std::pair<std::string, std::string>>& pictures, std::ostream& messages,
                 const std::function<bool()>& stopped = {});

}  // namespace OfxTestHost
