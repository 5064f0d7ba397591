/*
 * Creates the host's global data block once and registers with AEGP when the host allows it.
 */
#include "plugins/ae/GlobalData.h"

#include "plugins/ae/Connection.h"

#include <cstring>

namespace Pentimor::AE {
namespace {

constexpr std::int32_t kAfterEffectsId = 'F' << 24 | 'X' << 16 | 'T' << 8 | 'C';
constexpr int kRegistrationMajorVersion = 13;

bool holdsGlobalData(const CommandContext& context)
{
    return (context.in_data && context.in_data->global_data) || context.out_data->global_data;
}

bool registersWithAEGP(const PF_InData* in)
{
    // Only a host whose id packs "FXTC" is registered, and only from major version 13 on.
    return in && in->appl_id == kAfterEffectsId && in->version.major >= kRegistrationMajorVersion;
}

}  // namespace

PF_Err initGlobalData(CommandContext& context)
{
    // Checked once without the lock and again under it, so two commands cannot both allocate a
    // block.
    if (holdsGlobalData(context))
        return PF_Err_NONE;
    std::lock_guard<std::recursive_mutex> lock(connectionMutex());
    if (holdsGlobalData(context))
        return PF_Err_NONE;

    const PF_Handle handle = context.suites.newHandle(sizeof(AEGlobalData));
    if (!handle)
        return PF_Err_INTERNAL_STRUCT_DAMAGED;
    // Stored in out_data before it is filled, so a failure later in the set-up still finds the
    // handle and disposes of it.
    context.out_data->global_data = handle;
    LockedHandle locked(context.suites, handle);
    auto* globals = static_cast<AEGlobalData*>(locked.data());
    if (!globals)
        return PF_Err_INTERNAL_STRUCT_DAMAGED;
    // Zeroing leaves registered at 0 and pluginId at 0 when AEGP is not used.
    std::memset(globals, 0, sizeof *globals);

    PF_Err error = PF_Err_NONE;
    if (registersWithAEGP(context.in_data)) {
        globals->registered = 1;
        error = context.suites.registerWithAEGP(nullptr, "ORVEL Pentimor Video", &globals->pluginId);
    }
    // A broker left by a set-up that cached nothing; a set-up connection keeps its own.
    if (error == PF_Err_NONE && !connectionIsSetUp())
        masterBroker().end();
    return error;
}

}  // namespace Pentimor::AE
