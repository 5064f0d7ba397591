#pragma once

namespace Pentimor::Filter {

// Full-range BT.601 YCbCr without offset, in float: channels 0..255 give Y in
// 0..255 and Cb, Cr in -127.5..127.5.
inline void rgbToYCbCr(float &luma, float &cb, float &cr, float r, float g, float b)
{
    luma = (0.299f * r + 0.587f * g) + 0.114f * b;
    cb = (-0.16874f * r + -0.33126f * g) + 0.5f * b;
    cr = (0.5f * r + -0.41869f * g) + -0.08131f * b;
}

} // namespace Pentimor::Filter
