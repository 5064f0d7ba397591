#include "RenderMaster.h"

#include "RenderRequest.h"

#include "VRPC/Bundle.h"
#include "VRPC/MacCommon.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/PropertyTreeText.h"
#include "VRPC/SharedName.h"
#include "VRPC/ThunkLog.h"

#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace VRPC = Orvel::VRPC;

namespace {

constexpr int kHandshakeSeconds = 30;
constexpr int kUntilAnswered = 0;

void setUpLogs(const RenderMasterOptions& options)
{
    VRPC::setLogTag('M');
    if (options.thunkLog.empty() && options.appLog.empty())
        VRPC::initThunkLog();
    else
        VRPC::setLogPaths(options.thunkLog, options.appLog);
}

std::string applicationExecutable(const std::string& appBundle)
{
    const std::optional<VRPC::Bundle> bundle = VRPC::Bundle::open(appBundle);
    std::error_code error;
    const std::string path = bundle ? bundle->executablePath() : std::string();
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        throw std::runtime_error("Main module '" + appBundle + "' not found!");
    return path;
}

std::string payloadText(const VRPC::Message& reply)
{
    return std::string(reply.payload.begin(), reply.payload.end());
}

}  // namespace

RenderMaster::RenderMaster(const RenderMasterOptions& options)
    : sharedName_(options.sharedName.empty() ? VRPC::sharedName() : options.sharedName)
{
    setUpLogs(options);
    const std::string executable = applicationExecutable(options.appBundle);
    VRPC::createBroker(&broker_, sharedName_, true, [this](VRPC::Message& message) {
        ++unexpected_;
        VRPC::thunkLog("RenderMaster : unexpected message %d\n", message.type);
    });
    application_ = VRPC::startProcess(executable, {sharedName_, VRPC::thunkLogPath(), VRPC::appLogPath()});
    if (!application_)
        throw std::runtime_error("cannot start " + executable);
}

RenderMaster::~RenderMaster()
{
    try {
        quit(std::chrono::seconds(2));
    } catch (const std::exception& error) {
        VRPC::thunkLog("RenderMaster : %s\n", error.what());
    }
}

VRPC::Message RenderMaster::request(std::int32_t type, const void* data, std::size_t length, int seconds)
{
    VRPC::Message reply;
    VRPC::send_message_sync(&broker_, type, 0, data, static_cast<std::int32_t>(length), reply, seconds);
    return reply;
}

std::int64_t RenderMaster::handshake()
{
    const std::int32_t ownPid = static_cast<std::int32_t>(VRPC::currentPid());
    const VRPC::Message reply = request(VRPC::M2S_Handshake, &ownPid, sizeof ownPid, kHandshakeSeconds);
    if (reply.type != VRPC::S2M_Started && !application_->isRunning())
        throw std::runtime_error("the render application ended before the handshake (its log: " +
                                 VRPC::appLogPath() + ")");
    if (reply.type != VRPC::S2M_Started)
        throw std::runtime_error("the render application did not answer the handshake");
    std::uint64_t applicationPid = 0;
    if (reply.payload.size() >= sizeof applicationPid)
        std::memcpy(&applicationPid, reply.payload.data(), sizeof applicationPid);
    return static_cast<std::int64_t>(applicationPid);
}

boost::property_tree::ptree RenderMaster::paramsSetup(std::int32_t hostCode)
{
    const VRPC::Message reply = request(VRPC::M2S_ParamsSetup, &hostCode, sizeof hostCode, kUntilAnswered);
    if (reply.type != VRPC::S2M_ParamStr)
        throw std::runtime_error("the render application sent no parameter description");
    return VRPC::deserialize(payloadText(reply));
}

boost::property_tree::ptree RenderMaster::paramChanged(std::int32_t changedId,
                                                       const boost::property_tree::ptree& values)
{
    const std::string text = VRPC::serialize(values);
    const VRPC::ParamChangedHeader header{changedId, 0, 0};
    std::vector<char> payload(sizeof header + text.size());
    std::memcpy(payload.data(), &header, sizeof header);
    std::memcpy(payload.data() + sizeof header, text.data(), text.size());
    const VRPC::Message reply = request(VRPC::M2S_ParamChanged, payload.data(), payload.size(), kUntilAnswered);
    if (reply.type != VRPC::S2M_ParamChanges)
        return {};
    return VRPC::deserialize(payloadText(reply));
}

FrameImage RenderMaster::render(const FrameImage& frame, const boost::property_tree::ptree& values)
{
    const std::vector<char> payload = renderRequestPayload(frame, VRPC::serialize(values));
    const VRPC::Message reply = request(VRPC::M2S_Render, payload.data(), payload.size(), kUntilAnswered);
    std::optional<FrameImage> painted = renderedFrame(reply, frame.width, frame.height);
    if (!painted)
        throw std::runtime_error("the render application did not paint the frame");
    return std::move(*painted);
}

void RenderMaster::post(std::int32_t type, const std::vector<char>& payload)
{
    VRPC::send_message_async(&broker_, type, 0, payload.data(), static_cast<std::int32_t>(payload.size()));
}

int RenderMaster::quit(std::chrono::milliseconds grace)
{
    if (broker_)
        post(VRPC::M2S_Quit);
    return close(grace);
}

int RenderMaster::close(std::chrono::milliseconds grace)
{
    VRPC::destroyBroker(&broker_);
    if (!application_)
        return exitCode_;
    application_->stop(grace);
    const std::optional<int> status = application_->exitStatus();
    exitCode_ = status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    application_.reset();
    return exitCode_;
}

std::int64_t RenderMaster::applicationPid() const
{
    return application_ ? application_->processIdentifier() : 0;
}
