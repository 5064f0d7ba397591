#include "plugins/common/MasterConnection.h"

#include "VRPC/ProcessQueries.h"
#include "VRPC/ThunkLog.h"

#include <cstring>

namespace Orvel::Plugins {
namespace {

constexpr int kHandshakeSeconds = 30;
constexpr int kWhileConnected = 0;

}  // namespace

MasterConnection::MasterConnection(ApplicationChild& child)
    : child_(child)
{
}

void MasterConnection::openBroker(const std::string& sharedName)
{
    broker_.create(sharedName, [this](VRPC::Message& message) { handleSlaveMessage(message); });
}

void MasterConnection::handleSlaveMessage(const VRPC::Message& message)
{
    // The application answers M2S_Quit without a waiting sender; whether its
    // answer arrives before the broker ends is a matter of scheduling.
    if (message.type == VRPC::S2M_Exiting) {
        VRPC::thunkLogDebug("masterDispatch: S2M_Exiting\n");
        return;
    }
    ++unexpected_;
    VRPC::thunkLogError("Unexpected message from slave, id: %d", message.type);
}

std::optional<std::int64_t> MasterConnection::handshake()
{
    const std::int32_t ownPid = static_cast<std::int32_t>(VRPC::currentPid());
    const VRPC::Message reply = broker_.sendSync(VRPC::M2S_Handshake, &ownPid, sizeof ownPid, kHandshakeSeconds);
    if (reply.type != VRPC::S2M_Started)
        return std::nullopt;
    std::uint64_t reportedPid = 0;
    if (reply.payload.size() >= sizeof reportedPid)
        std::memcpy(&reportedPid, reply.payload.data(), sizeof reportedPid);
    if (reportedPid != 0)
        child_.adopt(static_cast<std::int64_t>(reportedPid));
    return static_cast<std::int64_t>(reportedPid);
}

VRPC::Message MasterConnection::paramsSetup(std::int32_t hostCode)
{
    return broker_.sendSync(VRPC::M2S_ParamsSetup, &hostCode, sizeof hostCode, kWhileConnected);
}

void MasterConnection::quit()
{
    if (broker_.holdsBroker())
        broker_.sendAsync(VRPC::M2S_Quit, nullptr, 0);
    broker_.end();
}

}  // namespace Orvel::Plugins
