#pragma once

#include <QByteArray>

#include <functional>
#include <stdexcept>
#include <string>

namespace Pentimor::HostSupport {

// The picture formats the tools write, chosen by the output's extension.
enum class PictureFormat { Png, Jpeg, Tiff };

// The format of an output by its extension (.png, .jpg/.jpeg, .tif/.tiff, in
// any case); PNG for a name without one (such as /dev/stdout). Throws std::invalid_argument naming the output and the
// extensions it knows, so a run is refused before anything is painted.
PictureFormat outputFormat(const std::string& path);

// What can be checked of an output before painting: its format, that it is no
// folder, its folder (created with its parents when missing), that the
// system takes its name (not too long), and that it can be written: a
// temporary file is made and removed in its folder, as the writer will, or
// an output written in place must allow this process to write to it.
// Throws std::invalid_argument for an unknown extension and
// std::runtime_error "cannot write <path>: <reason>" (or naming the folder
// that cannot be created) otherwise.
void prepareOutput(const std::string& path);

// A write given up because the person running the tool asked it to stop.
class OutputInterrupted : public std::runtime_error {
public:
    explicit OutputInterrupted(const std::string& path)
        : std::runtime_error("interrupted before " + path + " was written")
    {
    }
};

// Writes a file so that no partial or temporary file is ever left under any
// name. A missing output, or one that is a regular file, is written to a
// temporary file of a short unpredictable name in the output's folder,
// created exclusively and never through a symbolic link, and then renamed
// onto the output. A new output gets the usual mode under the umask; a
// replaced one keeps its mode and, where the process may, its owner and
// group. Any other existing output (a device, a FIFO) is written in place,
// never replaced; a folder is refused. Throws std::runtime_error
// "cannot write <path>: <reason>". A FIFO waits for its reader, and a
// device or FIFO for room, as long as `stopped` does not hold (asked every
// tenth of a second); then OutputInterrupted is thrown.
void writeOutputFile(const std::string& path, const QByteArray& bytes, const std::function<bool()>& stopped = {});

}  // namespace Pentimor::HostSupport
