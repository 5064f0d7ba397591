#include "plugins/ofx/ParamDefsStore.h"

#include "plugins/ofx/Connection.h"

#include "plugins/common/DescriptionReader.h"

#include "VRPC/Message.h"
#include "VRPC/ThunkLog.h"

#include <mutex>

namespace Pentimor::OFX {

namespace VRPC = Orvel::VRPC;

namespace {

struct Store {
    std::mutex mutex;
    std::shared_ptr<const ParamDefs> defs = std::make_shared<const ParamDefs>();
};

Store& store()
{
    static Store instance;
    return instance;
}

// The description text, or "" after a log line.
std::string requestDescription()
{
    if (!connectionReady("describeInContext"))
        return {};
    const std::int32_t hostCode = VRPC::HostCode_OpenFx;
    const VRPC::Message reply = sendRequest(VRPC::M2S_ParamsSetup, &hostCode, sizeof hostCode);
    if (reply.type != VRPC::S2M_ParamStr) {
        VRPC::thunkLog("Reply on M2S_ParamsSetup: %d, expected S2M_ParamStr (%d)\n", reply.type,
                       int(VRPC::S2M_ParamStr));
        return {};
    }
    return std::string(reply.payload.begin(), reply.payload.end());
}

}  // namespace

std::shared_ptr<const ParamDefs> paramDefs()
{
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.defs;
}

bool loadParamDefs()
{
    Store& s = store();
    // Held while the application answers: a second describe waits for the
    // first one's description instead of asking again. Released on every path.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.defs->empty())
        return true;
    auto defs = std::make_shared<ParamDefs>();
    readParamDefs(Plugins::readParamEntries(requestDescription()), *defs);
    if (defs->empty()) {
        VRPC::thunkLog("describeInContext(): no parameter description, the parameters are not defined\n");
        return false;
    }
    s.defs = std::move(defs);
    return true;
}

}  // namespace Pentimor::OFX
