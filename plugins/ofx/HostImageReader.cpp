/*
 * Turns the property set of an image fetched from a host clip into a HostImage. readImageFormat
 * gives the channel size and count, and readImageLayout adds the row stride, bounds and pixel
 * address to an existing HostImage.
 */
#include "plugins/ofx/HostImageReader.h"

#include "hostapi/ofx/OfxNames.h"

#include <string>
#include <vector>

namespace Pentimor::OFX {

std::optional<HostImage> readImageFormat(const PropertySet& image)
{
    // A missing property reads as empty text, which matches no listed value and so gives none.
    const std::string depth = image.getString(kOfxImageEffectPropPixelDepth).value_or("");
    const std::string components = image.getString(kOfxImageEffectPropComponents).value_or("");
    HostImage format;
    if (depth == kOfxBitDepthByte)
        format.bytesPerChannel = 1;
    else if (depth == kOfxBitDepthShort)
        format.bytesPerChannel = 2;
    else if (depth == kOfxBitDepthFloat)
        format.bytesPerChannel = 4;
    else
        return std::nullopt;
    if (components == kOfxImageComponentRGBA)
        format.components = 4;
    else if (components == kOfxImageComponentRGB)
        format.components = 3;
    else
        return std::nullopt;
    return format;
}

bool readImageLayout(const PropertySet& properties, HostImage& image)
{
    const std::optional<int> rowBytes = properties.getInt(kOfxImagePropRowBytes);
    const std::optional<std::vector<int>> bounds = properties.getInts(kOfxImagePropBounds, 4);
    const std::optional<void*> data = properties.getPointer(kOfxImagePropData);
    // The image is left untouched unless all three properties were read.
    if (!rowBytes || !bounds || !data)
        return false;
    image.rowBytes = *rowBytes;
    // Bounds are copied in the host's order x1, y1, x2, y2.
    image.bounds = OfxRectI {(*bounds)[0], (*bounds)[1], (*bounds)[2], (*bounds)[3]};
    image.data = *data;
    return true;
}

}  // namespace Pentimor::OFX
