#include "plugins/ofx/HostSuites.h"

#include "hostapi/ofx/OfxNames.h"

#include <mutex>

namespace Orvel::OFX {
namespace {

struct HostState {
    std::mutex mutex;
    OfxHost* host = nullptr;
    bool loaded = false;
    HostSuites suites;
};

HostState& hostState()
{
    static HostState state;
    return state;
}

template <typename Suite>
const Suite* fetch(OfxHost* host, const char* name)
{
    return static_cast<const Suite*>(host->fetchSuite(host->host, name, 1));
}

}  // namespace

bool HostSuites::complete() const
{
    return effect && property && parameter && message;
}

void setHost(OfxHost* host)
{
    {
        HostState& state = hostState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.host != host) {
            state.host = host;
            state.loaded = false;
            state.suites = HostSuites{};
        }
    }
    loadHostSuites();
}

bool loadHostSuites()
{
    HostState& state = hostState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.loaded && state.host && state.host->fetchSuite) {
        OfxHost* host = state.host;
        state.suites.effect = fetch<OfxImageEffectSuiteV1>(host, kOfxImageEffectSuite);
        state.suites.property = fetch<OfxPropertySuiteV1>(host, kOfxPropertySuite);
        state.suites.parameter = fetch<OfxParameterSuiteV1>(host, kOfxParameterSuite);
        state.suites.message = fetch<OfxMessageSuiteV1>(host, kOfxMessageSuite);
        state.suites.memory = fetch<OfxMemorySuiteV1>(host, kOfxMemorySuite);
        state.suites.multiThread = fetch<OfxMultiThreadSuiteV1>(host, kOfxMultiThreadSuite);
        state.suites.interact = fetch<OfxInteractSuiteV1>(host, kOfxInteractSuite);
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

}  // namespace Orvel::OFX
