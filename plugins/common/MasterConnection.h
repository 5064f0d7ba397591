#pragma once

#include "plugins/common/ApplicationChild.h"
#include "plugins/common/RenderTurns.h"
#include "plugins/common/SharedBroker.h"

#include "VRPC/Message.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace Pentimor::Plugins {

// A request the render application did not answer, with the reason as its
// text: "render application exited with status 1" (or "was killed by signal
// N", followed by the last error lines of its log), "render application did
// not answer within N s", "render application broke the connection
// protocol: ..." with what it did, or the end of the connection.
class RequestFailed : public std::runtime_error {
public:
    RequestFailed(const std::string& text, bool notRead, bool repeated = false)
        : std::runtime_error(text)
        , notRead_(notRead)
        , repeated_(repeated)
    {
    }
    // The application ended before it read the request, and its end failed
    // no request it had read (it ended between commands): sending it again
    // to a new application is safe and fails nothing the host was told of.
    bool notRead() const { return notRead_; }
    // The application's end has failed another request already, whose
    // failure tells it: the same text, not to be shown to the user again.
    bool repeated() const { return repeated_; }

private:
    bool notRead_;
    bool repeated_;
};

// A request its sender gave up waiting for (a host that cancelled the
// render, for example); the connection and the application go on, and the
// answer that comes later is dropped.
class RequestCancelled : public std::runtime_error {
public:
    RequestCancelled()
        : std::runtime_error("the request was cancelled")
    {
    }
};

// The master side of one connection to the render application, in the steps
// a host plug-in takes: the Master broker on the shared name, the child's
// start, the handshake, the parameter description, and at the end the quit
// and the broker's destruction. The plug-ins keep their own record of what
// has been set up; this object only does the steps.
class MasterConnection {
public:
    // The connection talks to this child; the child object outlives it.
    explicit MasterConnection(ApplicationChild& child);
    // A broker still held is destroyed without M2S_Quit.
    ~MasterConnection() = default;
    MasterConnection(const MasterConnection&) = delete;
    MasterConnection& operator=(const MasterConnection&) = delete;

    // Creates the Master broker on the channel files of this name (normally
    // Orvel::VRPC::sharedName()), replacing the broker held before. Messages of the
    // application that answer no request go to the master handler: S2M_Exiting,
    // the application's answer to M2S_Quit, is a debug line; any other is
    // unexpected. The first of a connection is reported with "Unexpected
    // message from slave, id: %d" (logged and shown), the next eight only in
    // the debug log, and the tenth ends the connection as a breach of the
    // protocol (see request()). Throws what the broker's construction throws.
    void openBroker(const std::string& sharedName);

    ApplicationChild& child() { return child_; }
    SharedBroker& broker() { return broker_; }

    // Starts the child (see ApplicationChild::start) and watches it, so that
    // the handshake fails with how it ended when it ends at once. False, with
    // failureText() "the render application did not start", only when no
    // process was started at all.
    bool startChild();

    // Has the broker watch the running child, so that every wait ends as
    // soon as the child ends.
    void watchChild();

    // M2S_Handshake with this process's id, waiting up to 30 s (less when the
    // application ends before). On S2M_Started the application's reported
    // process id is adopted when the answer carries one that is not 0;
    // returns that id (0 when none was reported). None when the answer is
    // not S2M_Started; failureText() then says why. Once `cancelled` holds
    // (asked at least every quarter of a second) the start is given up: the
    // application is killed, the broker ends (its channel files and its
    // name go) and RequestCancelled is thrown, with no failure recorded.
    std::optional<std::int64_t> handshake(const Orvel::VRPC::BrokerBase::GiveUp& cancelled = {});

    // Why the last start or handshake failed.
    std::string failureText() const;

    // How the application of the current start ended, with the error lines
    // its log got since that start: "render application was killed by signal
    // 9" and the lines below it. Composed once per start, by the first to
    // ask, so every request that failed with that end, and a replacement
    // started after it, tell the same story from that application's own log.
    // For an application seen to end, before it is stopped.
    std::string describeEnd();

    // M2S_ParamsSetup with the host code; the answer. Throws RequestFailed.
    Orvel::VRPC::Message paramsSetup(std::int32_t hostCode);

    // The host code of the session (Orvel::VRPC::HostCode). From now on every
    // application this connection starts learns it before any other
    // request: a request to an application that has not learned it is
    // preceded by M2S_ParamsSetup with the code, with the request's own
    // give-up. An application has learned it once an M2S_ParamsSetup
    // carrying the code was answered, or taken from the channel before its
    // sender gave up (the application handles its messages in order). When the sender gives
    // that request up, the application is let go as at a given-up handshake
    // (killed, the broker ends) and RequestCancelled is thrown: the next
    // request finds no application and the plug-in starts one that learns it.
    void setHostCode(std::int32_t hostCode);

    // A request within the bound of its type (see RequestBounds.h); the
    // answer. A render's bound counts only while every render sent before it
    // on this connection has been answered (RenderTurns). When none comes, the application that timed out is killed, the broker ends (its
    // channel files are removed), a log line is written and RequestFailed
    // is thrown. When the application ends, every request waiting for it
    // fails with the same text (describeEnd); when it breaks the connection
    // protocol, every request waiting fails at once with what it did (see
    // protocolBreachText) and the application is killed; a request begun
    // after another ended the connection, with "the connection to the
    // render application has ended". Throws what the broker throws for a
    // payload too large. Once `cancelled` holds (asked at least every
    // quarter of a second) the wait ends with RequestCancelled.
    Orvel::VRPC::Message request(std::int32_t type, const void* data, std::size_t length,
                                 const Orvel::VRPC::BrokerBase::GiveUp& cancelled = {});

    // M2S_Quit when a broker is held, then the broker ends (its channel files
    // are removed); whether the quit message went into the channel. It is
    // not sent when the channel stays taken for a second (an application
    // that is stopped or stuck reads nothing). Once the application has kept
    // its channel taken while a request waited, up to the moment its sender
    // gave it up, the quit goes only into a channel that is free at once:
    // such an application reads nothing, and waiting for it only delays its
    // end. The child is left to the caller (see end()).
    bool quit();

    // Ends the connection and its application: quit(), then the child is
    // given its grace period to end by itself when the quit message reached
    // it (ApplicationChild::stop), and is ended at once when it did not
    // (ApplicationChild::kill): an application never told to quit does not
    // end by itself.
    void end();

    // Messages of the application that the master handler did not expect,
    // on the connection opened last.
    int unexpectedMessages() const { return unexpected_.load(); }

private:
    void handleSlaveMessage(const Orvel::VRPC::Message& message);
    void setFailure(const std::string& text);
    std::string failureOf(const Orvel::VRPC::BrokerBase::RequestResult& result, std::chrono::seconds bound,
                          std::uint64_t start);
    std::string describeEnd(std::uint64_t start);
    // True for the first failed request that tells the end of this start.
    bool claimEnd(std::uint64_t start);
    // Tells the application of `start` the session's host code unless it has
    // learned it (see setHostCode).
    void teachHostCode(std::uint64_t start, const Orvel::VRPC::BrokerBase::GiveUp& cancelled);
    // Notes that the application of `start` learned the host code when this
    // ended M2S_ParamsSetup carried it and reached it.
    void noteHostCodeLearned(std::uint64_t start, const void* data, std::size_t length,
                             const Orvel::VRPC::BrokerBase::RequestResult& result);
    // The start's end when it is given up: the application is killed, the
    // broker ends with its channel files and its name.
    void abandonStart();

    ApplicationChild& child_;
    std::atomic<int> unexpected_ {0};
    // Where the application's log stood when the child started.
    std::atomic<std::uint64_t> logStart_ {0};
    // The child's starts; a request knows the start it went to.
    std::atomic<std::uint64_t> start_ {0};
    // The end of which start has been described, and how.
    std::mutex endMutex_;
    std::optional<std::uint64_t> describedStart_;
    std::string end_;
    std::optional<std::uint64_t> claimedStart_;
    mutable std::mutex failureMutex_;
    std::string failure_;
    // The session's host code and the start whose application learned it.
    std::mutex hostCodeMutex_;
    std::optional<std::int32_t> hostCode_;
    std::optional<std::uint64_t> hostCodeLearnedBy_;
    // The application kept the current broker's channel taken while a
    // request waited, up to its sender's give-up: it reads nothing.
    std::atomic<bool> channelHeld_ {false};
    RenderTurns renderTurns_;
    // Last: its broker's receiver calls the handler, which uses the members above.
    SharedBroker broker_;
};

}  // namespace Pentimor::Plugins
