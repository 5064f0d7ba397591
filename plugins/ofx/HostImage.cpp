/*
 * Provides rectangle and pixel arithmetic for host images, widened to 64 bits so that int32
 * coordinates cannot overflow. isAddressable combines these checks to vet an image before its
 * pixels are read.
 */
#include "plugins/ofx/HostImage.h"


namespace Pentimor::OFX {

std::int64_t pixelBytes(const HostImage& image)
{
    const bool knownDepth = image.bytesPerChannel == 1 || image.bytesPerChannel == 2 || image.bytesPerChannel == 4;
    const bool knownComponents = image.components == 3 || image.components == 4;
    // Example: 2 bytes per channel times 4 components gives 8; a depth of 3 gives 0.
    return knownDepth && knownComponents ? std::int64_t(image.bytesPerChannel) * image.components : 0;
}

std::int64_t rectWidth(const OfxRectI& rect)
{
    // Example: x1 = -2147483648 and x2 = 2147483647 give 4294967295, which would overflow in int.
    return std::int64_t(rect.x2) - rect.x1;
}

std::int64_t rectHeight(const OfxRectI& rect)
{
    return std::int64_t(rect.y2) - rect.y1;
}

bool isInverted(const OfxRectI& rect)
{
    return rectWidth(rect) < 0 || rectHeight(rect) < 0;
}

bool isEmpty(const OfxRectI& rect)
{
    return rectWidth(rect) <= 0 || rectHeight(rect) <= 0;
}

bool liesInside(const OfxRectI& inner, const OfxRectI& outer)
{
    // An empty inner rectangle holds no pixel, so it lies inside any rectangle, including an empty
    // one.
    if (isEmpty(inner))
        return true;
    return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 && inner.y2 <= outer.y2;
}

bool isAddressable(const HostImage& image)
{
    const std::int64_t bytes = pixelBytes(image);
    if (bytes == 0 || isInverted(image.bounds))
        return false;
    // Empty bounds read no pixel, so neither a data address nor a row stride is needed.
    if (isEmpty(image.bounds))
        return true;
    // The negation is done in unsigned arithmetic, so INT64_MIN does not overflow. Example: 100
    // RGBA float pixels need 1600 bytes per row; a rowBytes of -1600 passes, and -1599 fails.
    const std::uint64_t rowMagnitude = image.rowBytes < 0 ? 0 - std::uint64_t(image.rowBytes)
                                                          : std::uint64_t(image.rowBytes);
    return image.data != nullptr && rowMagnitude >= std::uint64_t(rectWidth(image.bounds) * bytes);
}

}  // namespace Pentimor::OFX
