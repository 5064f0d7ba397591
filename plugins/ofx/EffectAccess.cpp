#include "plugins/ofx/EffectAccess.h"

namespace Orvel::OFX {

std::optional<PropertySet> effectProperties(const HostSuites& suites, OfxImageEffectHandle effect)
{
    OfxPropertySetHandle properties = nullptr;
    if (suites.effect->getPropertySet(effect, &properties) != kOfxStatOK || !properties)
        return std::nullopt;
    return PropertySet(suites.property, properties);
}

FetchedImage::FetchedImage(const HostSuites& suites, OfxImageEffectHandle effect, const char* clipName,
                           OfxTime time)
    : suites_(suites)
{
    OfxImageClipHandle clip = nullptr;
    if (suites.effect->clipGetHandle(effect, clipName, &clip, nullptr) != kOfxStatOK || !clip)
        return;
    if (suites.effect->clipGetImage(clip, time, nullptr, &image_) != kOfxStatOK)
        image_ = nullptr;
}

FetchedImage::~FetchedImage()
{
    if (image_)
        suites_.effect->clipReleaseImage(image_);
}

}  // namespace Orvel::OFX
