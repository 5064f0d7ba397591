#include "FakeSuites.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr std::int32_t kSuiteMissing = 1;
constexpr std::int32_t kFirstPluginId = 77;

std::atomic<FakeSuites*> activeSuites{nullptr};

// A handle points at the address of its block.
struct HandleBlock {
    void* data;
};

}  // namespace

FakeSuites::FakeSuites()
    : basic_{&acquireSuite, &releaseSuite},
      ansi_{&formatText},
      handles_{&newHandle, &lockHandle, &unlockHandle, &disposeHandle},
      paramUtils_{&updateParamUI},
      utility_{&registerWithAEGP},
      previous_(activeSuites.exchange(this))
{
}

FakeSuites::~FakeSuites()
{
    activeSuites.store(previous_);
}

FakeSuites& FakeSuites::active()
{
    FakeSuites* suites = activeSuites.load();
    if (!suites)
        throw std::logic_error("no test host suites");
    return *suites;
}

void FakeSuites::refuse(const std::string& suiteName)
{
    std::lock_guard<std::mutex> lock(mutex_);
    refused_.insert(suiteName);
}

std::vector<FakeSuites::ParamUiUpdate> FakeSuites::paramUiUpdates() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return paramUiUpdates_;
}

void FakeSuites::clearParamUiUpdates()
{
    std::lock_guard<std::mutex> lock(mutex_);
    paramUiUpdates_.clear();
}

std::vector<FakeSuites::Registration> FakeSuites::registrations() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return registrations_;
}

const void* FakeSuites::suiteNamed(const std::string& name, std::int32_t version) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (refused_.count(name))
        return nullptr;
    if (name == kPFANSISuite && version == kPFANSISuiteVersion1)
        return &ansi_;
    if (name == kPFHandleSuite && version == kPFHandleSuiteVersion2)
        return &handles_;
    if (name == kPFParamUtilsSuite && version == kPFParamUtilsSuiteVersion3)
        return &paramUtils_;
    if (name == kAEGPUtilitySuite && version == kAEGPUtilitySuiteVersion3)
        return &utility_;
    return nullptr;
}

std::int32_t FakeSuites::acquireSuite(const char* name, std::int32_t version, const void** suite)
{
    FakeSuites& host = active();
    *suite = name ? host.suiteNamed(name, version) : nullptr;
    if (!*suite)
        return kSuiteMissing;
    ++host.heldSuites_;
    ++host.acquired_;
    return 0;
}

std::int32_t FakeSuites::releaseSuite(const char*, std::int32_t)
{
    --active().heldSuites_;
    return 0;
}

int FakeSuites::formatText(char* buffer, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer, PF_MAX_EFFECT_MSG_LEN, format, arguments);
    va_end(arguments);
    return written;
}

PF_Handle FakeSuites::newHandle(std::uint64_t size)
{
    auto* block = new HandleBlock{std::calloc(1, static_cast<std::size_t>(size))};
    ++active().liveHandles_;
    return &block->data;
}

void* FakeSuites::lockHandle(PF_Handle handle)
{
    ++active().lockBalance_;
    return *handle;
}

void FakeSuites::unlockHandle(PF_Handle)
{
    --active().lockBalance_;
}

void FakeSuites::disposeHandle(PF_Handle handle)
{
    auto* block = reinterpret_cast<HandleBlock*>(handle);
    std::free(block->data);
    delete block;
    --active().liveHandles_;
}

PF_Err FakeSuites::updateParamUI(PF_ProgPtr, std::int32_t index, const PF_ParamDef* def)
{
    FakeSuites& host = active();
    {
        std::lock_guard<std::mutex> lock(host.mutex_);
        host.paramUiUpdates_.push_back({index, def->ui_flags});
    }
    if (host.paramUiHandler_)
        host.paramUiHandler_(index, *def);
    return PF_Err_NONE;
}

PF_Err FakeSuites::registerWithAEGP(void* refcon, const char* name, std::int32_t* pluginId)
{
    FakeSuites& host = active();
    std::lock_guard<std::mutex> lock(host.mutex_);
    host.registrations_.push_back({name ? name : "", refcon});
    *pluginId = kFirstPluginId + static_cast<std::int32_t>(host.registrations_.size()) - 1;
    return PF_Err_NONE;
}
