#pragma once

#include "HostOptions.h"
#include "HostSession.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Pentimor::OfxTestHost {

using PicturePairs = std::vector<std::pair<std::string, std::string>>;

// Checks what can be checked before a plug-in is loaded: no output is an
// input, every input is a picture whose header can be read, the render
// window lies inside its image, and every output can be written (its format
// known, its folder created when missing and writable, its name taken). The most pixels of one input. Throws std::invalid_argument for a
// mistake of the command line and std::runtime_error naming a file that
// cannot be read or written.
std::int64_t checkPictures(const HostOptions& options, const PicturePairs& pictures);

// The pairs whose output does not exist yet.
PicturePairs withoutExistingOutputs(const PicturePairs& pictures);

// The marker colour of output pixels the plug-in did not write (A, R, G, B).
extern const std::uint8_t kOutputMarker[4];

// Paints the pictures as successive frames (times first, first + 1, …) of the
// session's instance, up to `rendersAtOnce` at a time: a new frame starts as
// soon as one is written, and frames are written in their order, each once
// its render succeeded, with a progress line (the rate and time left from
// the pace of the frames written, FrameRate) and a summary on `messages`;
// what the plug-in says while it paints a frame goes there with the frame's
// outcome. A failed frame ends the run: no frame starts after any failed, the
// frames before it are written, those after it are aborted and not reported,
// and it is reported once (what the plug-in said about it, else the plug-in
// log's last line; action, status): false, the outputs written before it stay. Once `stopped`
// holds, no further frame starts, the plug-in is asked to abort the renders
// under way (the session's abort condition) and a frame it gives up ends the
// run without a report: false. A picture that cannot be read starts no frame
// and ends the run once the frames under way (all before it) are written:
// std::runtime_error naming it, unless one of those frames fails first.
// Throws std::runtime_error for an output that cannot be written, and
// HostSupport::OutputInterrupted for one whose write `stopped` ended.
bool paintFrames(HostSession& session, const HostOptions& options, int rendersAtOnce, const PicturePairs& pictures,
                 std::ostream& messages, const std::function<bool()>& stopped = {});

}  // namespace Pentimor::OfxTestHost
