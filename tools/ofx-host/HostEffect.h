#pragma once

#include "EffectHandles.h"
#include "HostParams.h"
#include "HostPropertySet.h"
#include "ImageBuffer.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Pentimor::OfxTestHost {

class HostClip;

// An image handed to the plug-in: its property set over a host buffer.
class ClipImage : public HostPropertySet {
public:
    ClipImage(HostClip& clip, std::shared_ptr<ImageBuffer> buffer);
    HostClip& clip() { return clip_; }

private:
    HostClip& clip_;
    std::shared_ptr<ImageBuffer> buffer_;
};

// A clip of an effect. An instance's clip hands out images at a time from its
// image source and counts the images not yet released.
class HostClip {
public:
    using ImageSource = std::function<std::shared_ptr<ImageBuffer>(OfxTime)>;

    explicit HostClip(std::string name);
    HostClip(const HostClip& descriptor);
    HostClip& operator=(const HostClip&) = delete;

    OfxImageClipHandle handle() { return reinterpret_cast<OfxImageClipHandle>(this); }
    static HostClip* fromHandle(OfxImageClipHandle handle) { return reinterpret_cast<HostClip*>(handle); }

    HostPropertySet& properties() { return properties_; }
    void setImageSource(ImageSource source);

    OfxStatus getImage(OfxTime time, OfxPropertySetHandle& image);
    static OfxStatus releaseImage(OfxPropertySetHandle image);
    int liveImages() const { return liveImages_.load(); }

private:
    std::string name_;
    HostPropertySet properties_;
    std::mutex mutex_;
    ImageSource source_;
    std::map<ClipImage*, std::unique_ptr<ClipImage>> images_;
    std::atomic<int> liveImages_ {0};
};

// An effect descriptor, context descriptor or instance: properties, parameters
// and clips. The message suite tells its handle's kind while it exists.
class HostEffect {
public:
    // A descriptor.
    HostEffect();
    // An instance of a context descriptor: its clips and parameters.
    HostEffect(const HostEffect& descriptor);
    HostEffect& operator=(const HostEffect&) = delete;

    OfxImageEffectHandle handle() { return reinterpret_cast<OfxImageEffectHandle>(this); }
    static HostEffect* fromHandle(OfxImageEffectHandle handle) { return reinterpret_cast<HostEffect*>(handle); }

    HostPropertySet& properties() { return properties_; }
    HostParamSet& params() { return params_; }
    OfxStatus defineClip(const std::string& name, HostClip*& clip);
    HostClip* clip(const std::string& name);
    int liveImages() const;

    // The answer of the image effect suite's abort for this effect: the
    // host wants its renders given up once `aborted` holds. Set before the
    // first render.
    void setAbortCondition(std::function<bool()> aborted) { aborted_ = std::move(aborted); }
    bool renderAborted() const { return aborted_ && aborted_(); }

private:
    EffectHandle registration_;
    std::function<bool()> aborted_;
    HostPropertySet properties_;
    HostParamSet params_;
    std::map<std::string, std::unique_ptr<HostClip>> clips_;
};

}  // namespace Pentimor::OfxTestHost
