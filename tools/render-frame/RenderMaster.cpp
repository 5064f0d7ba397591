/*
 * Drives one render application from the master side. The constructor resolves the executable,
 * sets up the logs and the channel name, opens the broker and starts the child. The request
 * methods send VRPC messages synchronously and turn missing or wrong answers into exceptions,
 * asking failOnBreach first when no message came back. quit and close end the broker and stop the
 * application; the destructor calls quit, so a master that was never quit still stops its child.
 */
#include "tools/render-frame/RenderMaster.h"

#include "tools/render-frame/FrameRequest.h"

#include "plugins/common/ParamChangedRequest.h"
#include "plugins/common/ProtocolBreachText.h"

#include "VRPC/SharedName.h"
#include "VRPC/ThunkLog.h"

#include <optional>
#include <stdexcept>

using namespace Pentimor::HostSupport;

namespace Pentimor::RenderFrame {

namespace VRPC = Orvel::VRPC;

namespace {

// The same wait is passed to every synchronous send below.
constexpr int kUntilAnswered = 0;

// Sets up the logs (the start of the render application is logged), then
// gives the channel files' name.
std::string logsAndChannelName(const RenderMasterOptions& options)
{
    VRPC::setLogTag('M');
    // When both paths are empty, initThunkLog chooses them; otherwise both go to setLogPaths as
    // given, even if only one is set.
    if (options.thunkLog.empty() && options.appLog.empty())
        VRPC::initThunkLog();
    else
        VRPC::setLogPaths(options.thunkLog, options.appLog);
    return options.sharedName.empty() ? VRPC::sharedName() : options.sharedName;
}

std::string payloadText(const VRPC::Message& reply)
{
    return std::string(reply.payload.begin(), reply.payload.end());
}

}  // namespace

// The header's member order fixes this initializer order. The executable comes first, so a bad
// bundle throws before the channel name reserves a file. Then come the logs and name, then the
// application and connection that use them.
RenderMaster::RenderMaster(const RenderMasterOptions& options)
    : executable_(LaunchedApplication::executableOf(options.appBundle))
    , sharedName_(logsAndChannelName(options))
    , application_(executable_, sharedName_)
    , connection_(application_)
{
    connection_.openBroker(sharedName_);
    // The exception carries the connection's reason followed by the bundle path.
    if (!connection_.startChild())
        throw std::runtime_error(connection_.failureText() + " from " + options.appBundle);
}

RenderMaster::~RenderMaster()
{
    // Nothing may leave a destructor, so a failure in quit is only logged. An explicit quit before
    // leaves no process, so this call only ends the broker again and returns the stored code.
    try {
        quit(std::chrono::seconds(2));
    } catch (const std::exception& error) {
        VRPC::thunkLog("RenderMaster : %s\n", error.what());
    }
}

std::int64_t RenderMaster::handshake()
{
    const std::optional<std::int64_t> reportedPid = connection_.handshake();
    if (!reportedPid)
        throw std::runtime_error("Handshake failed: " + connection_.failureText());
    return *reportedPid;
}

std::vector<Pentimor::Plugins::ParamEntry> RenderMaster::paramsSetup(std::int32_t hostCode)
{
    const VRPC::Message reply = connection_.paramsSetup(hostCode);
    // Any other answer, including none, becomes this error, without a breach check.
    if (reply.type != VRPC::S2M_ParamStr)
        throw std::runtime_error("the render application sent no parameter description");
    return Pentimor::Plugins::readParamEntries(payloadText(reply));
}

std::vector<Pentimor::Plugins::ParamEntry> RenderMaster::paramChanged(std::int32_t changedId,
                                                                      const std::string& valuesText)
{
    const std::vector<char> payload = Pentimor::Plugins::paramChangedPayload({changedId, 0, 0}, valuesText);
    const VRPC::Message reply = connection_.broker().sendSync(VRPC::M2S_ParamChanged, payload.data(),
                                                              payload.size(), kUntilAnswered);
    // No answer: a breach throws here; otherwise it falls through to the empty result, the same as
    // any answer that is not a change answer.
    if (reply.type == VRPC::Msg_None)
        failOnBreach();
    if (reply.type != VRPC::S2M_ParamChanges)
        return {};
    return Pentimor::Plugins::readParamEntries(payloadText(reply));
}

FrameImage RenderMaster::render(const FrameImage& frame, const std::string& valuesText)
{
    const Pentimor::Plugins::RenderRequestWriter request = frameRequest(frame, valuesText);
    const std::vector<char>& payload = request.payload();
    const VRPC::Message reply = connection_.broker().sendSync(VRPC::M2S_Render, payload.data(), payload.size(),
                                                              kUntilAnswered);
    // For no answer, a breach is checked first, then a dead application. If it is still running,
    // paintedFrame reports the missing answer.
    if (reply.type == VRPC::Msg_None) {
        failOnBreach();
        // No answer because the application ended: how it ended, from its own log.
        if (!application_.isRunning())
            throw std::runtime_error(connection_.describeEnd());
    }
    return paintedFrame(reply, frame.width, frame.height);
}

void RenderMaster::failOnBreach()
{
    if (const std::optional<VRPC::ChannelBreach> breach = connection_.broker().breach())
        throw std::runtime_error(Pentimor::Plugins::protocolBreachText(*breach));
}

void RenderMaster::post(std::int32_t type, const std::vector<char>& payload)
{
    connection_.broker().sendAsync(type, payload.data(), payload.size());
}

int RenderMaster::quit(std::chrono::milliseconds grace)
{
    connection_.quit();
    return close(grace);
}

int RenderMaster::close(std::chrono::milliseconds grace)
{
    connection_.broker().end();
    // processIdentifier is 0 when no process is held (never started, already stopped or let go by
    // adopt). Then exitCode_ keeps its last value, so a second close returns the same code.
    if (application_.processIdentifier() != 0)
        exitCode_ = application_.stop(grace);
    return exitCode_;
}

}  // namespace Pentimor::RenderFrame
