#pragma once

#include <QByteArray>

#include <optional>
#include <string>

namespace Pentimor::HostSupport {

// Whether the compressed data of a JPEG file is whole. Qt's reader fills
// what a JPEG file lacks with grey and reports success, so the data is
// decoded once more here, by the JPEG library itself at an eighth of the
// size (every coefficient is still decoded; only the smallest inverse
// transform runs). None when the data is whole; else the library's words
// for the first fault: data that ends early, a code that decodes to nothing,
// a marker where data should be, bytes left over by a broken scan, or a
// stream the library cannot read at all. Faults of metadata alone (an
// unknown JFIF revision, a colour transform code, an ICC marker) leave the
// pixels whole and do not count.
std::optional<std::string> jpegDataFault(const QByteArray& bytes);

}  // namespace Pentimor::HostSupport
