/*
 * Checks, before a command runs, the records the host passed, and returns the first one that is
 * null together with its error code. The order is in_data, then its basic suite, then out_data,
 * and last the parameter array, which is checked only for render, user-changed-parameter and
 * update-parameters-UI commands.
 */
#include "plugins/ae/CommandRecords.h"

namespace Pentimor::AE {
namespace {

bool readsParameters(std::int32_t cmd)
{
    return cmd == PF_Cmd_RENDER || cmd == PF_Cmd_USER_CHANGED_PARAM || cmd == PF_Cmd_UPDATE_PARAMS_UI;
}

}  // namespace

std::optional<MissingRecord> missingRecord(std::int32_t cmd, const CommandContext& context)
{
    if (!context.in_data)
        return MissingRecord {PF_Err_BAD_CALLBACK_PARAM, "in_data"};
    if (!context.in_data->pica_basicP)
        return MissingRecord {PF_Err_BAD_CALLBACK_PARAM, "basic suite (pica_basicP)"};
    if (!context.out_data)
        return MissingRecord {PF_Err_INTERNAL_STRUCT_DAMAGED, "out_data"};
    if (readsParameters(cmd) && !context.params)
        return MissingRecord {PF_Err_INTERNAL_STRUCT_DAMAGED, "parameter array"};
    return std::nullopt;
}

}  // namespace Pentimor::AE
