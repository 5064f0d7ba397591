#include "plugins/ofx/Actions.h"

#include "plugins/ofx/ChangeDecision.h"
#include "plugins/ofx/Connection.h"
#include "plugins/ofx/HostSuites.h"
#include "plugins/ofx/ParamChanges.h"
#include "plugins/ofx/PropertySet.h"

#include "hostapi/ofx/OfxNames.h"

#include "plugins/common/MasterConnection.h"

#include "VRPC/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pentimor::OFX {
namespace {

// The user's edits between the host's begin and end of a batch. The host
// delivers instance changes one at a time.
struct ChangeBatch {
    bool changeBracketOpen = false;
    std::optional<std::string> reason;  // as the batch's begin gave it
    std::vector<std::int32_t> pendingChangeIds;
    // An edit is being reported and its answer applied. Hosts report every
    // value the plug-in sets in a batch of its own, inside the plug-in's call
    // that sets it; those batches are the plug-in's own doing and are neither
    // collected nor reported again.
    bool reporting = false;
};

ChangeBatch& changeBatch()
{
    static ChangeBatch batch;
    return batch;
}

// Reports an edit and applies the answer, with the batch marked as reporting
// until it returns.
OfxStatus reportEdit(std::int32_t id, OfxImageEffectHandle effect)
{
    class Reporting {
    public:
        Reporting() { changeBatch().reporting = true; }
        ~Reporting() { changeBatch().reporting = false; }
        Reporting(const Reporting&) = delete;
        Reporting& operator=(const Reporting&) = delete;
    } reporting;
    return parse_changes(id, effect);
}

}  // namespace

OfxStatus beginInstanceChanged(OfxImageEffectHandle, OfxPropertySetHandle inArgs)
{
    ChangeBatch& batch = changeBatch();
    if (batch.reporting)
        return kOfxStatOK;
    batch.reason = hostSuites().properties(inArgs).getString(kOfxPropChangeReason);
    batch.changeBracketOpen = true;
    batch.pendingChangeIds.clear();
    return kOfxStatOK;
}

OfxStatus endInstanceChanged(OfxImageEffectHandle effect, OfxPropertySetHandle)
{
    ChangeBatch& batch = changeBatch();
    if (batch.reporting)
        return kOfxStatOK;
    batch.changeBracketOpen = false;
    const std::optional<std::int32_t> id = batchReport(batch.reason, batch.pendingChangeIds);
    return id ? reportEdit(*id, effect) : kOfxStatOK;
}

OfxStatus onInstanceChanged(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs)
{
    ChangeBatch& batch = changeBatch();
    if (batch.reporting)
        return kOfxStatOK;
    const PropertySet args = hostSuites().properties(inArgs);
    if (args.getString(kOfxPropChangeReason) != std::optional<std::string>(kOfxChangeUserEdited))
        return kOfxStatOK;
    if (args.getString(kOfxPropType) != std::optional<std::string>(kOfxTypeParameter))
        return kOfxStatOK;
    const std::string name = args.getString(kOfxPropName).value_or("");
    if (name == "about") {
        // Returns once the render application has closed its About box; an
        // answer with a text says why it could not show it.
        if (!connectionReady("about"))
            return kOfxStatFailed;
        const Orvel::VRPC::Message answer = sendRequest(Orvel::VRPC::M2S_DoDialog, nullptr, 0);
        if (answer.type == Orvel::VRPC::S2M_Ok && !answer.payload.empty())
            throw Plugins::RequestFailed(std::string(answer.payload.begin(), answer.payload.end()), false);
        return kOfxStatOK;
    }
    const std::optional<std::int32_t> id = paramIdOfName(name);
    if (!id || *id < 0)
        return kOfxStatOK;
    if (batch.changeBracketOpen) {
        batch.pendingChangeIds.push_back(*id);
        return kOfxStatOK;
    }
    return reportEdit(*id, effect);
}

}  // namespace Pentimor::OFX
