/*
 * Keeps one process-wide record of the host and its fetched suite tables, guarded by a mutex. It
 * also wraps the image effect, parameter and message calls the plug-in makes. setHost records a
 * host and drops suites fetched from a different one. loadHostSuites fetches the suites once per
 * host, and hostSuites hands out a copy of the current table pointers. The wrappers turn host
 * refusals into none or null, except those that return the host's status.
 */
#include "plugins/ofx/HostSuites.h"

#include "hostapi/ofx/OfxNames.h"

#include <mutex>

namespace Pentimor::OFX {
namespace {

// Shared by setHost, loadHostSuites and hostSuites, and every access holds the mutex. loaded stays
// true after a fetch even when some suites were refused, so a host is asked only once.
struct HostState {
    std::mutex mutex;
    OfxHost* host = nullptr;
    bool loaded = false;
    HostSuites suites;
};

HostState& hostState()
{
    // A function-local static is created on first use, so no call depends on the order of static
    // initialization.
    static HostState state;
    return state;
}

template <typename Suite>
const Suite* fetchSuite(OfxHost* host, const char* name)
{
    // Every suite is asked for at version 1. When a host lacks one it gives null, and that null is
    // kept.
    return static_cast<const Suite*>(host->fetchSuite(host->host, name, 1));
}

}  // namespace

HostSuites HostSuites::fetch(OfxHost* host)
{
    HostSuites suites;
    suites.effect_ = fetchSuite<OfxImageEffectSuiteV1>(host, kOfxImageEffectSuite);
    suites.property_ = fetchSuite<OfxPropertySuiteV1>(host, kOfxPropertySuite);
    suites.parameter_ = fetchSuite<OfxParameterSuiteV1>(host, kOfxParameterSuite);
    suites.message_ = fetchSuite<OfxMessageSuiteV1>(host, kOfxMessageSuite);
    suites.memory_ = fetchSuite<OfxMemorySuiteV1>(host, kOfxMemorySuite);
    suites.multiThread_ = fetchSuite<OfxMultiThreadSuiteV1>(host, kOfxMultiThreadSuite);
    suites.interact_ = fetchSuite<OfxInteractSuiteV1>(host, kOfxInteractSuite);
    return suites;
}

bool HostSuites::complete() const
{
    // The memory, multithread and interact suites may be missing; only these four are required.
    return effect_ && property_ && parameter_ && message_;
}

std::optional<PropertySet> HostSuites::effectProperties(OfxImageEffectHandle effect) const
{
    OfxPropertySetHandle properties = nullptr;
    if (effect_->getPropertySet(effect, &properties) != kOfxStatOK || !properties)
        return std::nullopt;
    return PropertySet(property_, properties);
}

OfxStatus HostSuites::getParamSet(OfxImageEffectHandle effect, OfxParamSetHandle* paramSet) const
{
    return effect_->getParamSet(effect, paramSet);
}

OfxStatus HostSuites::defineClip(OfxImageEffectHandle effect, const char* name,
                                 OfxPropertySetHandle* properties) const
{
    return effect_->clipDefine(effect, name, properties);
}

OfxImageClipHandle HostSuites::clip(OfxImageEffectHandle effect, const char* name) const
{
    OfxImageClipHandle clip = nullptr;
    // No property set is asked for along with the handle.
    if (effect_->clipGetHandle(effect, name, &clip, nullptr) != kOfxStatOK)
        return nullptr;
    return clip;
}

OfxPropertySetHandle HostSuites::clipImage(OfxImageClipHandle clip, OfxTime time) const
{
    OfxPropertySetHandle image = nullptr;
    if (effect_->clipGetImage(clip, time, nullptr, &image) != kOfxStatOK)
        return nullptr;
    return image;
}

void HostSuites::releaseImage(OfxPropertySetHandle image) const
{
    effect_->clipReleaseImage(image);
}

std::optional<PropertySet> HostSuites::defineParam(OfxParamSetHandle paramSet, const char* type,
                                                   const std::string& name) const
{
    OfxPropertySetHandle properties = nullptr;
    if (parameter_->paramDefine(paramSet, type, name.c_str(), &properties) != kOfxStatOK || !properties)
        return std::nullopt;
    return PropertySet(property_, properties);
}

OfxStatus HostSuites::getParamHandle(OfxParamSetHandle paramSet, const std::string& name, OfxParamHandle* param,
                                     OfxPropertySetHandle* properties) const
{
    return parameter_->paramGetHandle(paramSet, name.c_str(), param, properties);
}

OfxStatus HostSuites::beginEdit(OfxParamSetHandle paramSet, const char* name) const
{
    return parameter_->paramEditBegin(paramSet, name);
}

OfxStatus HostSuites::endEdit(OfxParamSetHandle paramSet) const
{
    return parameter_->paramEditEnd(paramSet);
}

bool HostSuites::abortRequested(OfxImageEffectHandle effect) const
{
    // Without the suite or its abort function, the render is never treated as aborted.
    return effect_ && effect_->abort && effect_->abort(effect) != 0;
}

void HostSuites::showError(void* handle, const std::string& text) const
{
    if (message_ && message_->message)
        message_->message(handle, kOfxMessageError, nullptr, "%s", text.c_str());
}

void setHost(OfxHost* host)
{
    {
        HostState& state = hostState();
        std::lock_guard<std::mutex> lock(state.mutex);
        // Only a different host resets the record; setting the same host again keeps the suites
        // already fetched.
        if (state.host != host) {
            state.host = host;
            state.loaded = false;
            state.suites = HostSuites {};
        }
    }
    // Called after the inner scope has released the lock, since loadHostSuites takes the same
    // non-recursive mutex.
    loadHostSuites();
}

bool loadHostSuites()
{
    HostState& state = hostState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.loaded && state.host && state.host->fetchSuite) {
        state.suites = HostSuites::fetch(state.host);
        state.loaded = true;
    }
    return state.suites.complete();
}

HostSuites hostSuites()
{
    HostState& state = hostState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.suites;
}

}  // namespace Pentimor::OFX
