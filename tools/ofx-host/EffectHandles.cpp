#include "EffectHandles.h"

#include <map>
#include <mutex>

namespace Pentimor::OfxTestHost {
namespace {

struct LiveEffects {
    std::mutex mutex;
    std::map<const void*, HandleKind> kinds;
};

// Every effect of every session in the process: the message suite, a plain
// function, has no session to ask.
LiveEffects& liveEffects()
{
    static LiveEffects effects;
    return effects;
}

}  // namespace

HandleKind effectHandleKind(const void* handle)
{
    if (!handle)
        return HandleKind::Null;
    LiveEffects& effects = liveEffects();
    std::lock_guard<std::mutex> lock(effects.mutex);
    const auto found = effects.kinds.find(handle);
    return found == effects.kinds.end() ? HandleKind::Unknown : found->second;
}

EffectHandle::EffectHandle(const void* handle, HandleKind kind)
    : handle_(handle)
{
    LiveEffects& effects = liveEffects();
    std::lock_guard<std::mutex> lock(effects.mutex);
    effects.kinds[handle_] = kind;
}

EffectHandle::~EffectHandle()
{
    LiveEffects& effects = liveEffects();
    std::lock_guard<std::mutex> lock(effects.mutex);
    effects.kinds.erase(handle_);
}

}  // namespace Pentimor::OfxTestHost
