/*
 * FetchedImage fetches a clip's image at a time and leaves it null when the clip or image is
 * missing; its destructor releases only a fetched image.
 */
#include "plugins/ofx/EffectAccess.h"

namespace Pentimor::OFX {

FetchedImage::FetchedImage(const HostSuites& suites, OfxImageEffectHandle effect, const char* clipName,
                           OfxTime time)
    : suites_(suites)
{
    if (const OfxImageClipHandle clip = suites.clip(effect, clipName))
        image_ = suites.clipImage(clip, time);
}

FetchedImage::~FetchedImage()
{
    if (image_)
        suites_.releaseImage(image_);
}

}  // namespace Pentimor::OFX
