#pragma once

#include "plugins/ofx/HostImage.h"

#include <cstdint>

namespace Pentimor::OFX {

// The render window of a host image as h top-down rows of w pixels of four
// bytes A, R, G, B (w, h: the window's size; the window's bottom row becomes
// the last row). 16-bit channels become (v × 255 + 32768) / 65535, float
// channels v × 255 + 0.5 truncated and clamped to 0..255 (NaN reads as 0); an
// RGB image gives alpha 255. Window pixels outside the image's bounds read as
// transparent black (0, 0, 0, 0). False, with nothing written, for an image
// that cannot be addressed or an inverted window.
bool hostImageToArgb(const HostImage& image, const OfxRectI& window, std::uint8_t* destination);

// The reverse: writes h top-down rows of A, R, G, B pixels into the render
// window of a host image, as v for 8-bit channels, (v × 65535 + 128) / 255 for
// 16-bit ones and v / 255 for float ones; an RGB image drops the alpha. False,
// with nothing written, for an image that cannot be addressed, an inverted
// window or one that does not lie inside the image's bounds.
bool argbToHostImage(const std::uint8_t* rows, const HostImage& image, const OfxRectI& window);

}  // namespace Pentimor::OFX
