/*
 * Implements version 1 of the image effect suite as a table of free functions; imageEffectSuite()
 * hands out its address. Most entries first refuse null handles or out-pointers with
 * kOfxStatErrBadHandle. They then turn the opaque handle back into a HostEffect or HostClip with
 * fromHandle and forward the call: property and parameter sets, clip definition and lookup, and
 * image fetch and release. Region of definition is unsupported. Abort reports the effect's
 * renderAborted(). Image memory is plain malloc memory whose lock hands back its own address.
 */
#include "ImageEffectSuite.h"

#include "HostEffect.h"

#include <cstdlib>

namespace Pentimor::OfxTestHost {
namespace {

OfxStatus getPropertySet(OfxImageEffectHandle effect, OfxPropertySetHandle* props)
{
    if (!effect || !props)
        return kOfxStatErrBadHandle;
    *props = HostEffect::fromHandle(effect)->properties().handle();
    return kOfxStatOK;
}

OfxStatus getParamSet(OfxImageEffectHandle effect, OfxParamSetHandle* paramSet)
{
    if (!effect || !paramSet)
        return kOfxStatErrBadHandle;
    *paramSet = HostEffect::fromHandle(effect)->params().handle();
    return kOfxStatOK;
}

OfxStatus clipDefine(OfxImageEffectHandle effect, const char* name, OfxPropertySetHandle* props)
{
    if (!effect || !name)
        return kOfxStatErrBadHandle;
    HostClip* clip = nullptr;
    // clip is set only on success. props is optional, so a plug-in may define a clip without
    // asking for its properties.
    const OfxStatus status = HostEffect::fromHandle(effect)->defineClip(name, clip);
    if (status == kOfxStatOK && props)
        *props = clip->properties().handle();
    return status;
}

OfxStatus clipGetHandle(OfxImageEffectHandle effect, const char* name, OfxImageClipHandle* handle,
                        OfxPropertySetHandle* props)
{
    if (!effect || !name)
        return kOfxStatErrBadHandle;
    HostClip* clip = HostEffect::fromHandle(effect)->clip(name);
    // An unknown clip name gives kOfxStatErrUnknown rather than a bad-handle status.
    if (!clip)
        return kOfxStatErrUnknown;
    if (handle)
        *handle = clip->handle();
    if (props)
        *props = clip->properties().handle();
    return kOfxStatOK;
}

OfxStatus clipGetPropertySet(OfxImageClipHandle clip, OfxPropertySetHandle* props)
{
    if (!clip || !props)
        return kOfxStatErrBadHandle;
    *props = HostClip::fromHandle(clip)->properties().handle();
    return kOfxStatOK;
}

OfxStatus clipGetImage(OfxImageClipHandle clip, OfxTime time, const OfxRectD*, OfxPropertySetHandle* image)
{
    if (!clip || !image)
        return kOfxStatErrBadHandle;
    // The region argument is ignored; only the time is passed to the clip.
    return HostClip::fromHandle(clip)->getImage(time, *image);
}

OfxStatus clipReleaseImage(OfxPropertySetHandle image)
{
    return HostClip::releaseImage(image);
}

OfxStatus clipGetRegionOfDefinition(OfxImageClipHandle, OfxTime, OfxRectD*)
{
    return kOfxStatErrUnsupported;
}

int abortRender(OfxImageEffectHandle effect)
{
    // A null effect reads as "not aborted" (0), so rendering goes on.
    return effect && HostEffect::fromHandle(effect)->renderAborted() ? 1 : 0;
}

// Image memory is plain heap memory here.
OfxStatus imageMemoryAlloc(OfxImageEffectHandle, std::size_t bytes, OfxImageMemoryHandle* memory)
{
    if (!memory)
        return kOfxStatErrBadHandle;
    *memory = static_cast<OfxImageMemoryHandle>(std::malloc(bytes == 0 ? 1 : bytes));
    return *memory ? kOfxStatOK : kOfxStatErrMemory;
}

OfxStatus imageMemoryFree(OfxImageMemoryHandle memory)
{
    // free of a null handle does nothing, so this always reports success.
    std::free(memory);
    return kOfxStatOK;
}

// Heap memory does not move, so a lock hands out its address and an unlock
// has nothing to do.
OfxStatus imageMemoryLock(OfxImageMemoryHandle memory, void** pointer)
{
    if (!memory || !pointer)
        return kOfxStatErrBadHandle;
    *pointer = memory;
    return kOfxStatOK;
}

OfxStatus imageMemoryUnlock(OfxImageMemoryHandle memory)
{
    return memory ? kOfxStatOK : kOfxStatErrBadHandle;
}

// Aggregate initialisation is positional, so this order must match the field order of
// OfxImageEffectSuiteV1.
const OfxImageEffectSuiteV1 kImageEffectSuite = {
    getPropertySet,     getParamSet,      clipDefine,       clipGetHandle,
    clipGetPropertySet, clipGetImage,     clipReleaseImage, clipGetRegionOfDefinition,
    abortRender,        imageMemoryAlloc, imageMemoryFree,  imageMemoryLock,
    imageMemoryUnlock,
};

}  // namespace

const OfxImageEffectSuiteV1* imageEffectSuite()
{
    return &kImageEffectSuite;
}

}  // namespace Pentimor::OfxTestHost
