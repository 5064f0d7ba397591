#include "plugins/common/MasterConnection.h"

#include "plugins/common/ApplicationLog.h"
#include "plugins/common/ProtocolBreachText.h"
#include "plugins/common/RequestBounds.h"

#include "VRPC/ProcessQueries.h"
#include "VRPC/ThunkLog.h"

#include <cstring>

namespace Pentimor::Plugins {

namespace VRPC = Orvel::VRPC;

namespace {

// How long the quit message waits for the channel to the application.
constexpr std::chrono::seconds kQuitChannelWait {1};

constexpr const char* kConnectionEnded = "the connection to the render application has ended";

// The message of one connection that answers no request and ends it as a
// breach of the protocol: the tenth.
constexpr int kUnsolicitedMessagesEndingTheConnection = 10;

}  // namespace

MasterConnection::MasterConnection(ApplicationChild& child)
    : child_(child)
{
}

void MasterConnection::openBroker(const std::string& sharedName)
{
    // The handler of the broker held before has run for the last time once
    // that broker has ended: the new connection counts from 0.
    broker_.end();
    unexpected_ = 0;
    channelHeld_ = false;
    broker_.create(sharedName, [this](VRPC::Message& message) { handleSlaveMessage(message); });
}

// The application sends nothing but answers: the first message that answers
// no request is shown, the next ones are only counted, and the tenth ends the
// connection as a breach, so that an application that keeps sending them
// floods neither the user nor the log.
void MasterConnection::handleSlaveMessage(const VRPC::Message& message)
{
    // The application answers M2S_Quit without a waiting sender; whether its
    // answer arrives before the broker ends is a matter of scheduling.
    if (message.type == VRPC::S2M_Exiting) {
        VRPC::thunkLogDebug("masterDispatch: S2M_Exiting\n");
        return;
    }
    const int count = ++unexpected_;
    if (count == 1) {
        VRPC::thunkLogError("Unexpected message from slave, id: %d", message.type);
    } else if (count < kUnsolicitedMessagesEndingTheConnection) {
        VRPC::thunkLogDebug("masterDispatch: unexpected message %d, %d so far\n", message.type, count);
    } else if (count == kUnsolicitedMessagesEndingTheConnection) {
        VRPC::thunkLog("masterDispatch: %d unexpected messages, connection shut\n", count);
        broker_.endOnBreach({VRPC::ChannelBreach::Kind::UnsolicitedMessages, 0, count});
    }
}

bool MasterConnection::startChild()
{
    logStart_ = logFileSize(child_.logPath());
    ++start_;
    if (!child_.start()) {
        setFailure("the render application did not start");
        return false;
    }
    watchChild();
    return true;
}

void MasterConnection::setFailure(const std::string& text)
{
    std::lock_guard<std::mutex> lock(failureMutex_);
    failure_ = text;
}

void MasterConnection::watchChild()
{
    broker_.watchPeerExit(child_.duplicateExitDescriptor());
}

std::optional<std::int64_t> MasterConnection::handshake(const VRPC::BrokerBase::GiveUp& cancelled)
{
    const std::int32_t ownPid = static_cast<std::int32_t>(VRPC::currentPid());
    std::string failure;
    VRPC::Message reply;
    try {
        reply = request(VRPC::M2S_Handshake, &ownPid, sizeof ownPid, cancelled);
        if (reply.type != VRPC::S2M_Started)
            failure = "the render application answered the handshake with message " + std::to_string(reply.type);
    } catch (const RequestFailed& error) {
        failure = error.what();
    } catch (const RequestCancelled&) {
        // An application that has not connected has nothing to finish: the
        // quit message would wait for a channel it never read.
        abandonStart();
        throw;
    }
    if (!failure.empty()) {
        setFailure(failure);
        return std::nullopt;
    }
    std::uint64_t reportedPid = 0;
    if (reply.payload.size() >= sizeof reportedPid)
        std::memcpy(&reportedPid, reply.payload.data(), sizeof reportedPid);
    if (reportedPid != 0)
        child_.adopt(static_cast<std::int64_t>(reportedPid));
    return static_cast<std::int64_t>(reportedPid);
}

std::string MasterConnection::failureText() const
{
    std::lock_guard<std::mutex> lock(failureMutex_);
    return failure_;
}

void MasterConnection::abandonStart()
{
    child_.kill();
    broker_.end();
}

VRPC::Message MasterConnection::paramsSetup(std::int32_t hostCode)
{
    return request(VRPC::M2S_ParamsSetup, &hostCode, sizeof hostCode);
}

void MasterConnection::setHostCode(std::int32_t hostCode)
{
    std::lock_guard<std::mutex> lock(hostCodeMutex_);
    hostCode_ = hostCode;
}

void MasterConnection::teachHostCode(std::uint64_t start, const VRPC::BrokerBase::GiveUp& cancelled)
{
    std::int32_t code = 0;
    {
        std::lock_guard<std::mutex> lock(hostCodeMutex_);
        if (!hostCode_ || hostCodeLearnedBy_ == start)
            return;
        code = *hostCode_;
    }
    try {
        request(VRPC::M2S_ParamsSetup, &code, sizeof code, cancelled);
    } catch (const RequestCancelled&) {
        // No application is kept without the host code: it is let go as at
        // a given-up handshake, and the next request finds none, so that the
        // plug-in starts one that learns it.
        VRPC::thunkLog("the host gave up telling the render application the host code; it is ended\n");
        if (start == start_)
            abandonStart();
        throw;
    }
}

void MasterConnection::noteHostCodeLearned(std::uint64_t start, const void* data, std::size_t length,
                                           const VRPC::BrokerBase::RequestResult& result)
{
    using End = VRPC::BrokerBase::RequestEnd;
    const bool reached = result.end == End::Answered || (result.end == End::Abandoned && result.taken);
    std::int32_t code = 0;
    if (!reached || length != sizeof code)
        return;
    std::memcpy(&code, data, sizeof code);
    std::lock_guard<std::mutex> lock(hostCodeMutex_);
    if (hostCode_ == code)
        hostCodeLearnedBy_ = start;
}

VRPC::Message MasterConnection::request(std::int32_t type, const void* data, std::size_t length,
                                        const VRPC::BrokerBase::GiveUp& cancelled)
{
    const std::uint64_t start = start_;
    if (type != VRPC::M2S_Handshake && type != VRPC::M2S_ParamsSetup)
        teachHostCode(start, cancelled);
    const std::chrono::seconds bound = requestBound(type, data, length);
    VRPC::BrokerBase::RequestResult result {};
    try {
        if (type != VRPC::M2S_Render) {
            result = broker_.request(type, data, length, bound, cancelled);
        } else {
            RenderTurns::Frame frame(renderTurns_);
            result = broker_.request(type, data, length, bound, cancelled, &frame);
        }
    } catch (const NoBrokerHeld&) {
        // Another request has ended the connection since this one was
        // begun; that request tells why. The broker's own words stay in the log.
        VRPC::thunkLog("request %d failed: %s\n", type, kConnectionEnded);
        throw RequestFailed(kConnectionEnded, false);
    }
    if (type == VRPC::M2S_ParamsSetup)
        noteHostCodeLearned(start, data, length, result);
    if (result.end == VRPC::BrokerBase::RequestEnd::Answered)
        return std::move(result.reply);
    if (result.end == VRPC::BrokerBase::RequestEnd::Abandoned) {
        if (result.channelHeld)
            channelHeld_ = true;
        VRPC::thunkLog("request %d cancelled by the host\n", type);
        throw RequestCancelled();
    }
    const std::string text = failureOf(result, bound, start);
    VRPC::thunkLog("request %d failed: %s\n", type, text.c_str());
    // Once broker_ has ended (in failureOf), every request of that broker
    // has told whether the application had read it.
    using End = VRPC::BrokerBase::RequestEnd;
    const bool resendable = result.end == End::NotRead && !broker_.peerEndFailedARequest();
    // Every request that the application's end or breach failed tells the
    // same story; the first one tells it.
    const bool sharedEnd = result.end == End::NotRead || result.end == End::PeerEnded || result.end == End::Breach;
    throw RequestFailed(text, resendable, sharedEnd && !resendable && !claimEnd(start));
}

std::string MasterConnection::failureOf(const VRPC::BrokerBase::RequestResult& result, std::chrono::seconds bound,
                                        std::uint64_t start)
{
    using End = VRPC::BrokerBase::RequestEnd;
    const End end = result.end;
    if (end == End::Breach) {
        // The connection has ended; an application that broke its protocol
        // is not left running (it may go on posting).
        child_.kill();
        broker_.end();
        return protocolBreachText(result.breach);
    }
    if (end == End::TimedOut) {
        // Alive but not answering: it is ended, and its channel files go.
        child_.kill();
        broker_.end();
        return "render application did not answer within " + std::to_string(bound.count()) + " s";
    }
    if (end != End::NotRead && end != End::PeerEnded) {
        broker_.end();
        return kConnectionEnded;
    }
    // Described before the broker ends: a replacement may start as soon as it has.
    const std::string text = describeEnd(start);
    broker_.end();
    return text;
}

bool MasterConnection::claimEnd(std::uint64_t start)
{
    std::lock_guard<std::mutex> lock(endMutex_);
    if (claimedStart_ == start)
        return false;
    claimedStart_ = start;
    return true;
}

std::string MasterConnection::describeEnd()
{
    return describeEnd(start_);
}

std::string MasterConnection::describeEnd(std::uint64_t start)
{
    std::lock_guard<std::mutex> lock(endMutex_);
    if (describedStart_ == start)
        return end_;
    // A later start has replaced the child of this one: its end is no longer known.
    if (start != start_)
        return "render application has ended";
    std::string text = "render application " + child_.endDescription();
    const std::string lines = lastErrorLines(child_.logPath(), logStart_);
    describedStart_ = start;
    end_ = lines.empty() ? text : text + "\n" + lines;
    return end_;
}

bool MasterConnection::quit()
{
    bool sent = false;
    if (broker_.holdsBroker()) {
        // An application seen to read nothing gets the channel's slot only
        // if it is free now.
        const auto giveUp = std::chrono::steady_clock::now()
            + (channelHeld_ ? std::chrono::seconds(0) : kQuitChannelWait);
        sent = broker_.sendAsync(VRPC::M2S_Quit, nullptr, 0,
                                 [giveUp] { return std::chrono::steady_clock::now() >= giveUp; });
    }
    broker_.end();
    return sent;
}

void MasterConnection::end()
{
    if (quit())
        child_.stop();
    else
        child_.kill();
}

}  // namespace Pentimor::Plugins
