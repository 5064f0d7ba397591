/*
 * Checks that a render's layers and pixel addresses fit one another, checking sizes before
 * addresses.
 */
#include "plugins/ae/RenderLayers.h"

namespace Pentimor::AE {

std::string layerProblem(const RenderLayers& layers)
{
    if (!layers.input || !layers.output)
        return "no input or output layer";
    const PF_LayerDef& input = *layers.input;
    const PF_LayerDef& output = *layers.output;
    if (input.width < 0 || input.height < 0)
        return "input layer of negative size";
    // Example: a width of 100 needs 400 bytes per row, so a rowbytes of 384 is refused.
    const std::int64_t rowSize = std::int64_t(input.width) * kBytesPerPixel;
    if (input.rowbytes < rowSize)
        return "input rows shorter than the frame";
    // The output may be larger than the input, but never smaller in either direction.
    if (output.width < input.width || output.height < input.height)
        return "output layer smaller than the input";
    if (output.rowbytes < rowSize)
        return "output rows shorter than the frame";
    if (!layers.inputBase || !layers.outputBase)
        return "no pixel data";
    return {};
}

}  // namespace Pentimor::AE
