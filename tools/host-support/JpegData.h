#pragma once

#include <QByteArray>

#include <optional>
#include <string>

namespace Pentimor::HostSupport {

// Whether the compressed data of a JPEG file gives every pixel. Qt's reader
// fills what a JPEG file lacks with grey and reports success, so the data is
// decoded once more here, by the JPEG library itself at an eighth of the
// size (every coefficient is still decoded; only the smallest inverse
// transform runs), and the decoding stops at the first fault, whatever size
// the picture states. None when every pixel decodes from the file's data;
// else the library's words for the first fault: data that ends while a scan
// needs more or before every scan came, a code that decodes to nothing, a
// marker where data should be, a lost restart marker, bytes left over after
// a scan that are not a short run of zeros, or a stream the library cannot
// read at all. Bytes between header segments, up to 4 zero bytes of padding
// before a marker, a missing end marker after the last scan of Huffman-coded
// data, and faults of metadata alone (an unknown JFIF revision, a colour
// transform code, an ICC marker) leave the pixels whole and do not count.
std::optional<std::string> jpegDataFault(const QByteArray& bytes);

}  // namespace Pentimor::HostSupport
