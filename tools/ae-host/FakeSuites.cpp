/*
 * Implements the suites and C callbacks the test host gives a plug-in. Each static callback finds
 * its host through a per-thread pointer that CallScope sets for the length of a command and
 * restores afterward, so nested scopes hand back the outer host. Callbacks that need a host fail
 * or do nothing when no scope is active on the calling thread. The constructor wires the static
 * functions into the suite tables, and acquireSuite hands out those tables by name and version
 * unless the name was refused. Handles, UI updates and registrations sit under mutex_, while the
 * lock and suite counters are atomics read without it.
 */
#include "FakeSuites.h"

#include <cstdarg>
#include <cstdio>

namespace Pentimor::AeTestHost {

namespace {

constexpr SPErr kSuiteMissing = 1;
constexpr A_Err kNoHost = 1;
// Plug-in ids are handed out counting up from this value, one per registration.
constexpr AEGP_PluginID kFirstPluginId = 77;

// Kept per thread, so scopes opened on different threads do not overwrite each other.
thread_local FakeSuites* callingHost = nullptr;

}  // namespace

// Saves the previous pointer so an inner scope hands back the outer host when it ends.
FakeSuites::CallScope::CallScope(FakeSuites& suites)
    : previous_(callingHost)
{
    callingHost = &suites;
}

FakeSuites::CallScope::~CallScope()
{
    callingHost = previous_;
}

FakeSuites::FakeSuites(AddParamHandler addParam, ParamUiHandler paramUi)
    : addParamHandler_(std::move(addParam))
    , paramUiHandler_(std::move(paramUi))
{
    // Only these entries are set; every other entry of the zero-initialized tables stays null.
    basic_.AcquireSuite = &acquireSuite;
    basic_.ReleaseSuite = &releaseSuite;
    ansi_.sprintf = &formatText;
    handles_.host_new_handle = &newHandle;
    handles_.host_lock_handle = &lockHandle;
    handles_.host_unlock_handle = &unlockHandle;
    handles_.host_dispose_handle = &disposeHandle;
    paramUtils_.PF_UpdateParamUI = &updateParamUI;
    utility_.AEGP_RegisterWithAEGP = &registerWithAEGP;
    utils_.get_pixel_data8 = &pixelData8;
}

FakeSuites::~FakeSuites() = default;

PF_InteractCallbacks FakeSuites::interactCallbacks() const
{
    PF_InteractCallbacks callbacks {};
    callbacks.add_param = &addParam;
    callbacks.abort = &abortRequested;
    return callbacks;
}

PF_Err FakeSuites::abortRequested(PF_ProgPtr)
{
    const FakeSuites* host = current();
    // With no host or no abort condition, abort reports no interruption.
    return host && host->aborted_ && host->aborted_() ? PF_Interrupt_CANCEL : PF_Err_NONE;
}

FakeSuites* FakeSuites::current()
{
    return callingHost;
}

void FakeSuites::refuse(const std::string& suiteName)
{
    std::lock_guard<std::mutex> lock(mutex_);
    refused_.insert(suiteName);
}

int FakeSuites::liveHandles() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(handleBlocks_.size());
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

// A refused name wins over every version. Only the exact name and version pairs listed here are
// served, so the param utils suite is served only at version 3.
const void* FakeSuites::suiteNamed(const std::string& name, int version) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (refused_.count(name))
        return nullptr;
    if (name == kPFANSISuite && version == kPFANSISuiteVersion1)
        return &ansi_;
    if (name == kPFHandleSuite && version == kPFHandleSuiteVersion1)
        return &handles_;
    if (name == kPFParamUtilsSuite && version == kPFParamUtilsSuiteVersion3)
        return &paramUtils_;
    if (name == kAEGPUtilitySuite && version == kAEGPUtilitySuiteVersion1)
        return &utility_;
    return nullptr;
}

SPErr FakeSuites::acquireSuite(const char* name, int version, const void** suite)
{
    FakeSuites* host = current();
    if (!suite)
        return kSuiteMissing;
    *suite = host && name ? host->suiteNamed(name, version) : nullptr;
    if (!*suite)
        return kSuiteMissing;
    // Both counters rise on success, but release lowers only heldSuites_, so acquired_ counts
    // every acquisition ever made.
    ++host->heldSuites_;
    ++host->acquired_;
    return 0;
}

// Any name is accepted, and each call lowers the held count by one.
SPErr FakeSuites::releaseSuite(const char*, int)
{
    FakeSuites* host = current();
    if (!host)
        return kSuiteMissing;
    --host->heldSuites_;
    return 0;
}

int FakeSuites::formatText(char* buffer, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // Writes at most PF_MAX_EFFECT_MSG_LEN characters plus the terminator. The return value is
    // vsnprintf's full length, which exceeds what was written when the text is cut short.
    const int written = std::vsnprintf(buffer, PF_MAX_EFFECT_MSG_LEN + 1, format, arguments);
    va_end(arguments);
    return written;
}

// Callers hold mutex_. An unknown or disposed handle gives null.
FakeSuites::HandleBlock* FakeSuites::block(PF_Handle handle)
{
    const auto found = handleBlocks_.find(handle);
    return found == handleBlocks_.end() ? nullptr : found->second.get();
}

PF_Handle FakeSuites::newHandle(A_HandleSize size)
{
    FakeSuites* host = current();
    if (!host)
        return nullptr;
    auto block = std::make_unique<HandleBlock>();
    block->bytes.resize(static_cast<std::size_t>(size));
    block->data = block->bytes.data();
    // The handle is the address of data, which points at the bytes. The block lives on the heap,
    // so the handle stays valid while the map holds it.
    const PF_Handle handle = &block->data;
    std::lock_guard<std::mutex> lock(host->mutex_);
    host->handleBlocks_.emplace(handle, std::move(block));
    return handle;
}

void* FakeSuites::lockHandle(PF_Handle handle)
{
    FakeSuites* host = current();
    if (!host)
        return nullptr;
    std::lock_guard<std::mutex> lock(host->mutex_);
    HandleBlock* block = host->block(handle);
    if (!block)
        return nullptr;
    // The lock balance counts locks minus unlocks of known handles; unknown handles leave it
    // unchanged.
    ++host->lockBalance_;
    return block->data;
}

void FakeSuites::unlockHandle(PF_Handle handle)
{
    FakeSuites* host = current();
    if (!host)
        return;
    std::lock_guard<std::mutex> lock(host->mutex_);
    if (host->block(handle))
        --host->lockBalance_;
}

void FakeSuites::disposeHandle(PF_Handle handle)
{
    FakeSuites* host = current();
    if (!host)
        return;
    std::lock_guard<std::mutex> lock(host->mutex_);
    // Erasing frees the block whether or not the handle is still locked, and the lock balance is
    // left as it is.
    host->handleBlocks_.erase(handle);
}

PF_Err FakeSuites::updateParamUI(PF_ProgPtr effect, PF_ParamIndex index, const PF_ParamDef* def)
{
    FakeSuites* host = current();
    if (!host || !def)
        return PF_Err_BAD_CALLBACK_PARAM;
    // The host's handler decides the answer. Only accepted updates are recorded, with the ui_flags
    // the plug-in passed.
    const PF_Err error = host->paramUiHandler_(effect, index, *def);
    if (error == PF_Err_NONE) {
        std::lock_guard<std::mutex> lock(host->mutex_);
        host->paramUiUpdates_.push_back({effect, index, def->ui_flags});
    }
    return error;
}

A_Err FakeSuites::registerWithAEGP(AEGP_GlobalRefcon refcon, const A_char* name, AEGP_PluginID* pluginId)
{
    FakeSuites* host = current();
    if (!host || !pluginId)
        return kNoHost;
    std::lock_guard<std::mutex> lock(host->mutex_);
    host->registrations_.push_back({name ? name : "", refcon});
    *pluginId = kFirstPluginId + static_cast<AEGP_PluginID>(host->registrations_.size()) - 1;
    return 0;
}

PF_Err FakeSuites::addParam(PF_ProgPtr effect, PF_ParamIndex, PF_ParamDefPtr def)
{
    FakeSuites* host = current();
    if (!host || !def)
        return PF_Err_BAD_CALLBACK_PARAM;
    // The index argument is not passed on; the handler gets only the effect reference and the
    // definition.
    return host->addParamHandler_(effect, *def);
}

PF_Err FakeSuites::pixelData8(PF_EffectWorld* world, PF_PixelPtr pixels, PF_Pixel8** pixelsOut)
{
    if (!world || !pixelsOut)
        return PF_Err_BAD_CALLBACK_PARAM;
    // A deep world has no 8-bit pixels.
    const bool deep = (world->world_flags & PF_WorldFlag_DEEP) != 0;
    *pixelsOut = deep ? nullptr : pixels ? pixels : world->data;
    return PF_Err_NONE;
}

}  // namespace Pentimor::AeTestHost
