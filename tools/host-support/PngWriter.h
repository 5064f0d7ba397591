#pragma once

#include "tools/host-support/FrameImage.h"

#include <QByteArray>

namespace Pentimor::HostSupport {

// The frame, whose pixels must fill its size, as the bytes of a PNG file of
// 8-bit red, green, blue and alpha. Every row is stored with the Sub filter
// and the picture is compressed in one piece at a fast level: the same pixels
// as any PNG writer gives, in a fraction of the time. Empty when the frame
// has no pixels or memory runs out.
QByteArray encodePng(const FrameImage& frame);

}  // namespace Pentimor::HostSupport
