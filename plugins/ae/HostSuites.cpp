/*
 * Acquires host suites lazily for one command through the basic suite and caches each in its slot;
 * the destructor releases exactly those that were acquired, and LockedHandle pairs a handle lock
 * with its unlock.
 */
#include "plugins/ae/HostSuites.h"

#include "plugins/ae/HostError.h"

namespace Pentimor::AE {

HostSuites::~HostSuites()
{
    // Slots that are still null were never acquired and must not be released.
    for (Slot* slot : {&ansi_, &handles_, &paramUtils_, &utility_})
        if (slot->suite)
            basic_->ReleaseSuite(slot->name, slot->version);
}

template <typename Suite>
const Suite& HostSuites::acquire(Slot& slot)
{
    if (!slot.suite) {
        const void* suite = nullptr;
        // A null basic suite, a missing AcquireSuite, a nonzero result or a null suite each end
        // the command with HostError.
        if (!basic_ || !basic_->AcquireSuite || basic_->AcquireSuite(slot.name, slot.version, &suite) != 0
            || !suite)
            throw HostError {PF_Err_BAD_CALLBACK_PARAM};
        // The cached suite lets later calls in the same command reuse it without acquiring it
        // again.
        slot.suite = suite;
    }
    return *static_cast<const Suite*>(slot.suite);
}

void HostSuites::formatAbout(char* field, const char* product, const char* version)
{
    acquire<PF_ANSICallbacksSuite1>(ansi_).sprintf(field, "ORVEL %s\rv%s", product, version);
}

PF_Handle HostSuites::newHandle(std::uint64_t size)
{
    return acquire<PF_HandleSuite1>(handles_).host_new_handle(size);
}

void* HostSuites::lockHandle(PF_Handle handle)
{
    return acquire<PF_HandleSuite1>(handles_).host_lock_handle(handle);
}

void HostSuites::unlockHandle(PF_Handle handle)
{
    acquire<PF_HandleSuite1>(handles_).host_unlock_handle(handle);
}

void HostSuites::disposeHandle(PF_Handle handle)
{
    acquire<PF_HandleSuite1>(handles_).host_dispose_handle(handle);
}

PF_Err HostSuites::updateParamUI(PF_ProgPtr effect, std::int32_t index, const PF_ParamDef& def)
{
    return acquire<PF_ParamUtilsSuite3>(paramUtils_).PF_UpdateParamUI(effect, index, &def);
}

PF_Err HostSuites::registerWithAEGP(AEGP_GlobalRefcon refcon, const char* name, AEGP_PluginID* pluginId)
{
    return acquire<AEGP_UtilitySuite1>(utility_).AEGP_RegisterWithAEGP(refcon, name, pluginId);
}

LockedHandle::LockedHandle(HostSuites& suites, PF_Handle handle)
    : suites_(suites)
    , handle_(handle)
{
    // With a null handle, data stays null and the destructor unlocks nothing.
    if (handle_)
        data_ = suites_.lockHandle(handle_);
}

LockedHandle::~LockedHandle()
{
    if (handle_)
        suites_.unlockHandle(handle_);
}

}  // namespace Pentimor::AE
