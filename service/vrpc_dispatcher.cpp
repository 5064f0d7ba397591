#include "service/vrpc_dispatcher.h"

#include "service/CurrentBroker.h"
#include "service/DescriptionTree.h"
#include "service/DisplayPlatform.h"
#include "service/GuiRequest.h"
#include "service/HostCode.h"
#include "service/ParamChangeAnswer.h"
#include "service/PresetList.h"
#include "service/ValuesText.h"
#include "service/vrpc_renderer.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/MessageNames.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/PropertyTreeText.h"
#include "VRPC/ThunkLog.h"

#include <QtGlobal>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace Pentimor {

using Orvel::VRPC::Message;
namespace VRPC = Orvel::VRPC;

namespace {

std::optional<std::int32_t> leadingInt32(const Message& message)
{
    std::int32_t value = 0;
    if (message.payload.size() < sizeof value)
        return std::nullopt;
    std::memcpy(&value, message.payload.data(), sizeof value);
    return value;
}

void answer(const Message& request, std::int32_t type, const std::string& text = {})
{
    sendToMaster(type, request.waiter, text.data(), text.size());
}

void answerStarted(const Message& request)
{
    const std::uint64_t ownPid = static_cast<std::uint64_t>(VRPC::currentPid());
    sendToMaster(VRPC::S2M_Started, request.waiter, &ownPid, sizeof ownPid);
}

void handshake(const Message& request)
{
    const std::int32_t masterId = leadingInt32(request).value_or(0);
    // Only a real process id replaces the watched one: with 0 or below the
    // main loop would take the Master for gone at once.
    if (masterId > 0)
        VRPC::setWatchedProcessId(VRPC::processFromNumber(masterId));
    VRPC::thunkLogDebug("reply to host (pid %d), with slave pid %d\n", masterId, int(VRPC::currentPid()));
    answerStarted(request);
}

void quit(const Message& request)
{
    answer(request, VRPC::S2M_Exiting);
    shutdownCurrentBroker();
}

void paramsSetup(const Message& request)
{
    if (const auto code = leadingInt32(request))
        setHostCode(*code);
    answer(request, VRPC::S2M_ParamStr, VRPC::serialize(describeParameters(presetList())));
}

// Without a display the box could never be seen nor closed: the answer says
// so at once instead.
void doDialog(const Message& request)
{
    if (withoutDisplay()) {
        VRPC::thunkLog("vrpc_dispatcher() : %s\n", noDisplayText());
        answer(request, VRPC::S2M_Ok, noDisplayText());
        return;
    }
    waitForGuiDialog(guiRequest());
    answer(request, VRPC::S2M_Ok);
}

// Moves the request into the render queue, so that the channel is free while
// the frame waits for its turn and is painted. A request that cannot be
// queued is answered as failed.
void render(Message& request)
{
    const std::uint64_t replyTo = request.waiter;
    try {
        queueRender(std::make_unique<Message>(std::move(request)));
    } catch (const std::exception& error) {
        VRPC::thunkLog("vrpc_dispatcher() : render request not queued, %s\n", error.what());
        answerRenderFailed(replyTo, error.what());
    }
}

void paramChanged(const Message& request)
{
    const auto changes = answerParamChangedPayload(request.payload.data(), request.payload.size(), presetList());
    answer(request, VRPC::S2M_ParamChanges, VRPC::serialize(changes));
}

void updateUI(const Message& request)
{
    const auto values = readValuesText(std::string_view(request.payload.data(), request.payload.size()),
                                       "updateUI()");
    answer(request, VRPC::S2M_ParamChanges, values ? VRPC::serialize(answerUpdateUI(*values)) : std::string());
}

void unexpected(const Message& request)
{
    qCritical("vrpc_dispatcher() : unexpected message %d", request.type);
    shutdownCurrentBroker();
}

void dispatch(Message& message)
{
    if (VRPC::isRequestType(message.type)) {
        const VRPC::MessageName name = VRPC::messageName(message.type);
        VRPC::thunkLogDebug("%.*s\n", name.length, name.text);
    }
    switch (message.type) {
    case VRPC::M2S_Handshake:
        return handshake(message);
    case VRPC::M2S_Quit:
        return quit(message);
    case VRPC::M2S_ParamsSetup:
        return paramsSetup(message);
    case VRPC::M2S_DoDialog:
        return doDialog(message);
    case VRPC::M2S_Render:
        return render(message);
    case VRPC::M2S_ParamChanged:
        return paramChanged(message);
    case VRPC::M2S_UpdateUI:
        return updateUI(message);
    default:
        return unexpected(message);
    }
}

// The answer of a request whose handling failed before it was answered: its
// normal answer type with an empty tree (a render: the failure status).
void answerAfterFailure(const Message& request)
{
    switch (request.type) {
    case VRPC::M2S_Handshake:
        return answerStarted(request);
    case VRPC::M2S_Quit:
        return quit(request);
    case VRPC::M2S_ParamsSetup:
        return answer(request, VRPC::S2M_ParamStr);
    case VRPC::M2S_DoDialog:
        return answer(request, VRPC::S2M_Ok);
    case VRPC::M2S_Render:
        return answerRenderFailed(request.waiter, "the render request could not be handled");
    case VRPC::M2S_ParamChanged:
    case VRPC::M2S_UpdateUI:
        return answer(request, VRPC::S2M_ParamChanges);
    default:
        return shutdownCurrentBroker();
    }
}

}  // namespace

void vrpc_dispatcher(Message& message) noexcept
{
    try {
        dispatch(message);
    } catch (const std::exception& error) {
        VRPC::thunkLog("vrpc_dispatcher() : message %d failed, %s\n", message.type, error.what());
        answerAfterFailure(message);
    } catch (...) {
        VRPC::thunkLog("vrpc_dispatcher() : message %d failed\n", message.type);
        answerAfterFailure(message);
    }
}

}  // namespace Pentimor
