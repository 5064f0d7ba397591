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
#include <string>
#include <vector>

namespace Orvel::OFX {
namespace {

// The user's edits between the host's begin and end of a batch. The host
// delivers instance changes one at a time.
struct ChangeBatch {
    bool changeBracketOpen = false;
    std::vector<std::int32_t> pendingChangeIds;
};

ChangeBatch& changeBatch()
{
    static ChangeBatch batch;
    return batch;
}

}  // namespace

OfxStatus beginInstanceChanged(OfxImageEffectHandle, OfxPropertySetHandle inArgs)
{
    PropertySet(hostSuites().property, inArgs).getString(kOfxPropChangeReason);
    ChangeBatch& batch = changeBatch();
    batch.changeBracketOpen = true;
    batch.pendingChangeIds.clear();
    return kOfxStatOK;
}

OfxStatus endInstanceChanged(OfxImageEffectHandle effect, OfxPropertySetHandle)
{
    ChangeBatch& batch = changeBatch();
    batch.changeBracketOpen = false;
    const std::int32_t id = batch.pendingChangeIds.size() == 1 ? batch.pendingChangeIds.front() : -1;
    return parse_changes(id, effect);
}

OfxStatus onInstanceChanged(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs)
{
    const PropertySet args(hostSuites().property, inArgs);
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
        const VRPC::Message answer = sendRequest(VRPC::M2S_DoDialog, nullptr, 0);
        if (answer.type == VRPC::S2M_Ok && !answer.payload.empty())
            throw Plugins::RequestFailed(std::string(answer.payload.begin(), answer.payload.end()), false);
        return kOfxStatOK;
    }
    const std::optional<std::int32_t> id = paramIdOfName(name);
    if (!id || *id < 0)
        return kOfxStatOK;
    ChangeBatch& batch = changeBatch();
    if (batch.changeBracketOpen) {
        batch.pendingChangeIds.push_back(*id);
        return kOfxStatOK;
    }
    return parse_changes(*id, effect);
}

}  // namespace Orvel::OFX
