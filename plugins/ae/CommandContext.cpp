/*
 * Prefers the handle in in_data, falls back to the one in out_data, and returns null when neither
 * record is there.
 */
#include "plugins/ae/CommandContext.h"

namespace Pentimor::AE {

PF_Handle globalDataHandle(const CommandContext& context)
{
    if (context.in_data && context.in_data->global_data)
        return context.in_data->global_data;
    return context.out_data ? context.out_data->global_data : nullptr;
}

}  // namespace Pentimor::AE
