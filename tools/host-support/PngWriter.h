#pragma once

#include "tools/host-support/FrameImage.h"

#include <QString>

// Writes the frame, whose pixels must fill its size, as a PNG file of 8-bit
// red, green, blue and alpha. Every row is stored with the Sub filter and the picture is
// compressed in one piece at a fast level: the same pixels as any PNG writer
// gives, in a fraction of the time. False when the file cannot be written.
bool writePngFile(const FrameImage& frame, const QString& path);
