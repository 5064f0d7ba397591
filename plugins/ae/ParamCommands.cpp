/*
 * Implements the host's parameter commands by talking to the render application. Setup requests
 * the parameter description for the host code, adds one host parameter per entry and stores the
 * ids in the shared table store. Index 0 is the input layer and carries no entry. ensureParamIds
 * rebuilds the id table from a fresh description only when the stored table is empty. The
 * parameter-changed and UI-update commands each take a snapshot of the tables, send the current
 * values text and apply the answer to the host's parameters.
 */
#include "plugins/ae/Commands.h"

#include "plugins/ae/Connection.h"
#include "plugins/ae/HostCode.h"
#include "plugins/ae/HostError.h"
#include "plugins/ae/ParamChanges.h"
#include "plugins/ae/ParamMapping.h"
#include "plugins/ae/ParamTableStore.h"
#include "plugins/ae/ParamUiFlags.h"
#include "plugins/ae/ParamValuesWriter.h"

#include "plugins/common/ParamChangedRequest.h"
#include "VRPC/Message.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/ThunkLog.h"

#include <vector>

namespace Pentimor::AE {
namespace {

namespace VRPC = Orvel::VRPC;
using Pentimor::Plugins::ParamEntry;
using Pentimor::Plugins::readParamEntries;

std::string answerText(const VRPC::Message& answer)
{
    // The payload is taken as raw bytes; no terminator is expected or stripped.
    return std::string(answer.payload.begin(), answer.payload.end());
}

// The entries of the answer's tree, whatever its type; an empty answer has none.
std::vector<ParamEntry> answerEntries(const VRPC::Message& answer)
{
    return readParamEntries(answerText(answer));
}

// The host code is sent as its raw four bytes, the whole payload of the setup request.
std::vector<ParamEntry> parameterDescription(CommandContext& context, std::int32_t code)
{
    return answerEntries(request(context, VRPC::M2S_ParamsSetup, &code, sizeof code));
}

// The leading table entries of host parameters that no description entry
// stands for (the input layer).
std::int32_t leadingEntries(std::int32_t hostParamCount, std::int64_t entries, std::int32_t hostNumParams)
{
    // Example: a stored count of 5 with 4 entries leaves 1 missing, so 1 leading entry. With no
    // stored count (0), the host's own count is used if it is 1 or 2, otherwise 1.
    const std::int64_t missing = hostParamCount - entries;
    if (hostParamCount > 0 && missing > 0 && missing < 3)
        return static_cast<std::int32_t>(missing);
    return hostNumParams == 1 || hostNumParams == 2 ? hostNumParams : 1;
}

int hostNumParams(const CommandContext& context)
{
    return context.in_data ? context.in_data->num_params : 0;
}

std::string valuesText(const ParamTables& tables, const CommandContext& context)
{
    return paramValuesText(tables, context.params, hostNumParams(context));
}

}  // namespace

PF_Err CmdParamsSetup(CommandContext& context)
{
    const std::int32_t code = hostCode(context.in_data->appl_id);
    const std::vector<ParamEntry> description = parameterDescription(context, code);
    if (!context.in_data->inter.add_param)
        throw HostError {PF_Err_BAD_CALLBACK_PARAM};

    ParamTables tables;
    // The earlier stored count is kept unless every entry is added; only full success replaces it
    // below.
    tables.hostParamCount = paramTableStore().snapshot().hostParamCount;
    // Slot 0 stands for the input layer, which has no description entry.
    tables.ids.push_back(0);
    PF_Err error = PF_Err_NONE;
    std::int32_t added = 0;
    for (const ParamEntry& entry : description) {
        const std::optional<HostParam> param = hostParamFor(entry, code);
        // An entry of unknown type stops the loop. Parameters already added stay with the host,
        // and the partial tables are still stored.
        if (!param) {
            VRPC::thunkLog("Unexpected parameter type: [%s]\n", entry.text("type").c_str());
            error = PF_Err_BAD_CALLBACK_PARAM;
            break;
        }
        // Recorded so that the values writer reports this popup back as a checkbox.
        if (param->popupCheckbox)
            tables.popupCheckboxIds.push_back(param->id);
        tables.ids.push_back(param->id);
        // def points into param->text, which lives until the end of this iteration, so add_param
        // reads valid text.
        PF_ParamDef def = param->definition();
        error = context.in_data->inter.add_param(context.in_data->effect_ref, -1, &def);
        if (error != PF_Err_NONE)
            break;
        ++added;
    }
    if (error == PF_Err_NONE) {
        VRPC::thunkLogDebug("params count = %d, in_data->num_params = %d\n", added, context.in_data->num_params);
        // The +1 counts the input layer: 3 added entries give 4 host parameters.
        context.out_data->num_params = added + 1;
        tables.hostParamCount = added + 1;
    }
    // Stored even on error, so later commands see whatever ids were added.
    paramTableStore().store(std::move(tables));
    return error;
}

void ensureParamIds(CommandContext& context)
{
    // The description request runs under the store's lock, so concurrent callers wait for one
    // build instead of each asking.
    paramTableStore().ensure([&](const ParamTables& current) {
        const std::vector<ParamEntry> description = parameterDescription(context,
                                                                         hostCode(context.in_data->appl_id));
        ParamTables tables = current;
        const std::int32_t leading = leadingEntries(
            current.hostParamCount, static_cast<std::int64_t>(description.size()), hostNumParams(context));
        // assign drops any old ids. popupCheckboxIds is kept from the current tables.
        tables.ids.assign(static_cast<std::size_t>(leading), 0);
        // Every description entry gets a slot whatever its type. An entry without an id gives -1.
        for (const ParamEntry& entry : description)
            tables.ids.push_back(entry.id());
        tables.hostParamCount = static_cast<std::int32_t>(tables.ids.size());
        return tables;
    });
}

std::string writeParamValues(CommandContext& context)
{
    return valuesText(paramTableStore().snapshot(), context);
}

void CmdParamChanged(CommandContext& context)
{
    const ParamTables tables = paramTableStore().snapshot();
    const std::string text = valuesText(tables, context);
    // extra may be null; idAt(-1) then sends -1 as the changed id.
    const auto* changed = static_cast<const PF_UserChangedParamExtra*>(context.extra);
    const VRPC::ParamChangedHeader header {tables.idAt(changed ? changed->param_index : -1),
                                           context.in_data->width, context.in_data->height};
    const std::vector<char> payload = Pentimor::Plugins::paramChangedPayload(header, text);
    const VRPC::Message answer = request(context, VRPC::M2S_ParamChanged, payload.data(), payload.size());
    applyChanges(answerEntries(answer), tables, context.params, hostNumParams(context));
}

void CmdUserChangedParam(CommandContext& context)
{
    const ParamTables tables = paramTableStore().snapshot();
    const std::string text = valuesText(tables, context);
    const VRPC::Message answer = request(context, VRPC::M2S_UpdateUI, text.data(), text.size());
    const std::string changes = answerText(answer);
    VRPC::thunkLogDebug("CmdUserChangedParam() : chg_str = \n%s\n*** end of chg_str ***\n", changes.c_str());
    // A null params array gives 0 usable parameters, so no change is applied.
    const int usable = context.params ? tables.usableCount(hostNumParams(context)) : 0;
    for (const ParamEntry& change : readParamEntries(changes)) {
        const int index = tables.hostIndexOf(change.id());
        // Skips ids not in the table, indices past what the host and the tables both cover, and
        // null definitions.
        if (index < 0 || index >= usable || !context.params[index])
            continue;
        PF_ParamDef def = *context.params[index];
        const std::int32_t uiFlags = updatedUiFlags(def.ui_flags, change);
        // The host is only asked to update the UI when the disabled or hidden bits actually
        // change.
        if (uiFlags == def.ui_flags)
            continue;
        def.ui_flags = uiFlags;
        context.suites.updateParamUI(context.in_data->effect_ref, index, def);
    }
}

}  // namespace Pentimor::AE
