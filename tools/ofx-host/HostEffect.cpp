/*
 * Provides the host side of OpenFX effects, clips and images as property sets the plug-in reaches
 * through handles that are the objects' own addresses. A descriptor HostEffect declares the
 * properties the plug-in fills while describing. Its copy constructor makes an instance with its
 * own properties, parameters and clips, registered as an instance for the message suite. An
 * instance's clip builds each ClipImage from its image source and owns it in a map keyed by its
 * address until releaseImage erases it, counting the images still held.
 */
#include "HostEffect.h"

#include "hostapi/ofx/OfxNames.h"

namespace Pentimor::OfxTestHost {

ClipImage::ClipImage(HostClip& clip, std::shared_ptr<ImageBuffer> buffer)
    : clip_(clip)
    , buffer_(std::move(buffer))
{
    // The image's bounds, row bytes and data pointer come from the buffer. buffer_ holds the
    // buffer, so the pixels stay valid for as long as the image exists.
    const OfxRectI& b = buffer_->bounds();
    declareString(kOfxImageEffectPropPixelDepth, {buffer_->depthName()});
    declareString(kOfxImageEffectPropComponents, {buffer_->componentsName()});
    declareInt(kOfxImagePropRowBytes, {buffer_->rowBytes()});
    declareInt(kOfxImagePropBounds, {b.x1, b.y1, b.x2, b.y2});
    declarePointer(kOfxImagePropData, buffer_->data());
}

HostClip::HostClip(std::string name)
    : name_(std::move(name))
{
    properties_.declareString(kOfxPropName, {name_});
    properties_.declareString(kOfxPropLabel, {name_});
    properties_.declareString(kOfxImageEffectPropSupportedComponents, {}, false);
}

// Only the name and properties are copied. The copy starts with no image source, no images and a
// count of 0.
HostClip::HostClip(const HostClip& descriptor)
    : name_(descriptor.name_)
    , properties_(descriptor.properties_)
{
}

void HostClip::setImageSource(ImageSource source)
{
    std::lock_guard<std::mutex> lock(mutex_);
    source_ = std::move(source);
}

OfxStatus HostClip::getImage(OfxTime time, OfxPropertySetHandle& image)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The lock is held while the source runs, so one clip makes its images one at a time. Having
    // no source, or a source that returns null, fails the call.
    std::shared_ptr<ImageBuffer> buffer = source_ ? source_(time) : nullptr;
    if (!buffer)
        return kOfxStatFailed;
    // The map owns the image under its own address, so releaseImage can find it from the handle
    // alone.
    auto made = std::make_unique<ClipImage>(*this, std::move(buffer));
    ClipImage* key = made.get();
    images_.emplace(key, std::move(made));
    ++liveImages_;
    image = key->handle();
    return kOfxStatOK;
}

OfxStatus HostClip::releaseImage(OfxPropertySetHandle image)
{
    if (!image)
        return kOfxStatErrBadHandle;
    // The plug-in passes only the image handle, so the clip is reached through the image itself.
    auto* clipImage = static_cast<ClipImage*>(HostPropertySet::fromHandle(image));
    HostClip& clip = clipImage->clip();
    std::lock_guard<std::mutex> lock(clip.mutex_);
    // The count drops only for an image this clip still holds.
    if (clip.images_.erase(clipImage) == 0)
        return kOfxStatErrBadHandle;
    --clip.liveImages_;
    return kOfxStatOK;
}

// The descriptor is registered under its own address. It declares host frame threading and tiles
// as 1 and the filter context before the plug-in fills the rest.
HostEffect::HostEffect()
    : registration_(handle(), HandleKind::Descriptor)
{
    properties_.declareString(kOfxImageEffectPropSupportedPixelDepths, {}, false);
    properties_.declareString(kOfxPropLabel);
    properties_.declareString(kOfxImageEffectPluginPropGrouping);
    properties_.declareString(kOfxImageEffectPropSupportedContexts, {}, false);
    properties_.declareString(kOfxPropPluginDescription);
    properties_.declareString(kOfxImageEffectPluginRenderThreadSafety);
    properties_.declareInt(kOfxImageEffectPluginPropHostFrameThreading, {1});
    properties_.declareInt(kOfxImageEffectPropSupportsTiles, {1});
    properties_.declareString(kOfxImageEffectPropContext, {kOfxImageEffectContextFilter});
}

// The registration comes first, matching the member order. Each clip is copied into a clip of the
// instance's own, so setting a source on the instance never touches the descriptor.
HostEffect::HostEffect(const HostEffect& descriptor)
    : registration_(handle(), HandleKind::Instance)
    , properties_(descriptor.properties_)
    , params_(descriptor.params_)
{
    for (const auto& [name, clip] : descriptor.clips_)
        clips_.emplace(name, std::make_unique<HostClip>(*clip));
}

OfxStatus HostEffect::defineClip(const std::string& name, HostClip*& clip)
{
    // A duplicate name leaves `clip` unchanged.
    if (clips_.count(name))
        return kOfxStatErrExists;
    clip = clips_.emplace(name, std::make_unique<HostClip>(name)).first->second.get();
    return kOfxStatOK;
}

HostClip* HostEffect::clip(const std::string& name)
{
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second.get();
}

int HostEffect::liveImages() const
{
    int count = 0;
    // The sum of the unreleased images of all clips.
    for (const auto& entry : clips_)
        count += entry.second->liveImages();
    return count;
}

}  // namespace Pentimor::OfxTestHost
