/*
 * Reports an edit to the render application and applies its answer to the host's parameters.
 * parse_changes gathers every current value, and requestChanges sends them with the edited id and
 * reads the reply as change entries. applyChange then writes each entry inside one edit group, and
 * applyEnabledState updates whether each control is enabled.
 */
#include "plugins/ofx/ParamChanges.h"

#include "plugins/ofx/ChangeDecision.h"
#include "plugins/ofx/Connection.h"
#include "plugins/ofx/ParamAccess.h"
#include "plugins/ofx/ParamDefsStore.h"
#include "plugins/ofx/ParamValues.h"

#include "plugins/common/ParamChangedRequest.h"

#include "hostapi/ofx/OfxNames.h"

#include "VRPC/PayloadLayouts.h"
#include "VRPC/ThunkLog.h"

#include <vector>

namespace Pentimor::OFX {

namespace VRPC = Orvel::VRPC;

namespace {

// The answer of the render application to the edit, as change entries; none
// when no connection can be used.
std::optional<std::vector<Plugins::ParamEntry>> requestChanges(std::int32_t id, const std::string& values)
{
    // Without a usable connection nothing is sent, and the caller returns a failure.
    if (!connectionReady("parse_changes"))
        return std::nullopt;
    VRPC::thunkLogDebug("parse_changes(): changed id = %d\n", id);
    const VRPC::ParamChangedHeader header {id, 0, 0};
    const std::vector<char> payload = Plugins::paramChangedPayload(header, values);
    const VRPC::Message reply = sendRequest(VRPC::M2S_ParamChanged, payload.data(), payload.size());
    return Plugins::readParamEntries(std::string(reply.payload.begin(), reply.payload.end()));
}

void applyEnabledState(const HostSuites& suites, const HostParam& param, const Plugins::ParamEntry& change)
{
    const PropertySet properties = suites.properties(param.properties);
    // A missing enabled property counts as enabled, and a missing secret one as not secret. The
    // property is written only when decideEnabled gives a state.
    const bool enabled = properties.getInt(kOfxParamPropEnabled).value_or(1) != 0;
    const bool secret = properties.getInt(kOfxParamPropSecret).value_or(0) != 0;
    if (const std::optional<bool> next = decideEnabled(change, enabled, secret))
        properties.setInt(kOfxParamPropEnabled, *next ? 1 : 0);
}

void applyChange(const HostSuites& suites, OfxParamSetHandle paramSet, const ParamDefs& defs,
                 const Plugins::ParamEntry& change)
{
    const std::int32_t id = change.id();
    const auto found = defs.find(id);
    if (found == defs.end()) {
        VRPC::thunkLog("parse_changes() : id %d not found in params_def\n", id);
        return;
    }
    const ParamDef& def = found->second;
    // Other types and group markers get neither a value nor an enabled state; buttons still get
    // their enabled state below.
    if (def.s_type == TypeOther || def.s_type == TypeStartGroup || def.s_type == TypeEndGroup)
        return;
    HostParam param;
    const OfxStatus status = findParam(suites, paramSet, def.hostName, param);
    if (status != kOfxStatOK) {
        VRPC::thunkLog("paramGetHandle() return %d for %s [%s]\n", status, def.hostName.c_str(),
                       def.name.empty() ? "<noname>" : def.name.c_str());
        return;
    }
    if (def.s_type != TypeButton) {
        // The current host value goes to decideValueChange together with the entry. A refusal is
        // logged, and, independently, a value the decision gives is written.
        const ValueChange decision = decideValueChange(def, getParamValueByKind(suites, def.s_type, param.handle),
                                                       change);
        if (!decision.refusal.empty())
            VRPC::thunkLog("parse_changes() : value for id %d not applied: %s\n", id, decision.refusal.c_str());
        if (decision.value)
            setParamValue(suites, param.handle, *decision.value);
    }
    applyEnabledState(suites, param, change);
}

}  // namespace

OfxStatus parse_changes(std::int32_t id, OfxImageEffectHandle effect)
{
    // Holding the shared pointer keeps these definitions alive for the whole call, even if the
    // store is replaced meanwhile.
    const std::shared_ptr<const ParamDefs> defs = paramDefs();
    if (id > 0) {
        const auto found = defs->find(id);
        if (found == defs->end() || !found->second.supervise)
            return kOfxStatOK;
    }
    const HostSuites suites = hostSuites();
    // Collects the current values of all parameters, not the values at a time. If collecting
    // fails, the call fails before anything is sent.
    const std::optional<std::string> values = collectParamValues(suites, effect, std::nullopt);
    if (!values)
        return kOfxStatFailed;
    const std::optional<std::vector<Plugins::ParamEntry>> changes = requestChanges(id, *values);
    if (!changes)
        return kOfxStatFailed;
    // An empty answer returns before the parameter set is fetched or an edit group is opened.
    if (changes->empty())
        return kOfxStatOK;

    OfxParamSetHandle paramSet = nullptr;
    const OfxStatus status = suites.getParamSet(effect, &paramSet);
    if (status != kOfxStatOK) {
        VRPC::thunkLog("parse_changes(): getParamSet() returns %d\n", status);
        return status;
    }
    VRPC::thunkLogDebug("parse_changes(): effect = %p, params = %p\n", static_cast<void*>(effect),
                        static_cast<void*>(paramSet));
    // All changes go into one edit block named "callback". The group's destructor closes it when
    // the function returns, on every path.
    const EditGroup group(suites, paramSet, "callback");
    if (group.status() != kOfxStatOK) {
        VRPC::thunkLog("parse_changes(): paramEditBegin() returns %d\n", group.status());
        return group.status();
    }
    for (const Plugins::ParamEntry& change : *changes)
        applyChange(suites, paramSet, *defs, change);
    return kOfxStatOK;
}

}  // namespace Pentimor::OFX
