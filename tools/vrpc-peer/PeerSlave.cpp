#include "PeerSlave.h"

#include "PeerOutput.h"

#include "tools/stop-signals/StopSignals.h"

#include "VRPC/Broker.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/ProcessQueries.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

using namespace Orvel::VRPC;

namespace {

constexpr std::uint64_t kUnknownTokenOffset = 1000;
constexpr std::int32_t kFailedStatus = 512;

BrokerHolder broker;  // guarded by brokerMutex()

void answer(const Message& request, std::int32_t type, const void* data, std::int32_t length)
{
    std::lock_guard<std::recursive_mutex> lock(brokerMutex());
    if (broker)
        broker->send_message_async(type, request.waiter, data, length);
}

void endConnection()
{
    std::lock_guard<std::recursive_mutex> lock(brokerMutex());
    shutdownBroker(broker.get());
}

// The answer the render application gives to each request.
std::int32_t answerTypeOf(std::int32_t request)
{
    switch (request) {
    case M2S_Handshake:
        return S2M_Started;
    case M2S_Quit:
        return S2M_Exiting;
    case M2S_ParamsSetup:
        return S2M_ParamStr;
    case M2S_DoDialog:
        return S2M_Ok;
    case M2S_Render:
        return S2M_Rendered;
    default:
        return S2M_ParamChanges;
    }
}

// A render answer carries the request's own rows behind the reply header; the
// header is written over the bytes just before the rows, so nothing is copied.
void answerRender(Message& request, std::int32_t status = 0)
{
    RenderRequestHeader header {};
    const std::int64_t size = static_cast<std::int64_t>(request.payload.size());
    if (size >= static_cast<std::int64_t>(sizeof header))
        std::memcpy(&header, request.payload.data(), sizeof header);
    const std::int64_t rowsOffset = static_cast<std::int64_t>(sizeof header) + header.textLength;
    RenderReplyHeader reply {};
    if (size < static_cast<std::int64_t>(sizeof header) || header.textLength < 0 || rowsOffset > size) {
        reply.status = 1;
        answer(request, S2M_Rendered, &reply, sizeof reply);
        return;
    }
    reply.status = status;
    char* replyStart = request.payload.data() + rowsOffset - sizeof reply;
    std::memcpy(replyStart, &reply, sizeof reply);
    answer(request, S2M_Rendered, replyStart, static_cast<std::int32_t>(size - rowsOffset + sizeof reply));
}

void answerHandshake(const Message& request)
{
    std::int32_t master = 0;
    if (request.payload.size() >= sizeof master)
        std::memcpy(&master, request.payload.data(), sizeof master);
    setWatchedProcessId(processFromNumber(master));
    const std::uint64_t self = static_cast<std::uint64_t>(currentPid());
    answer(request, S2M_Started, &self, sizeof self);
}

void echo(Message& request)
{
    if (!isRequestType(request.type)) {
        endConnection();
        return;
    }
    switch (request.type) {
    case M2S_Handshake:
        answerHandshake(request);
        break;
    case M2S_Render:
        answerRender(request);
        break;
    case M2S_Quit:
        answer(request, S2M_Exiting, nullptr, 0);
        endConnection();
        break;
    default:
        answer(request, answerTypeOf(request.type), request.payload.data(), request.size);
    }
}

// Answers as echo does, except for the one request a fault script names.
void wrongHandshake(Message& request)
{
    if (request.type == M2S_Handshake)
        answer(request, S2M_Ok, nullptr, 0);
    else
        echo(request);
}

void shortRender(Message& request)
{
    if (request.type != M2S_Render)
        return echo(request);
    const RenderReplyHeader reply {};
    answer(request, S2M_Rendered, &reply, sizeof reply);
}

void failedRender(Message& request)
{
    if (request.type != M2S_Render)
        return echo(request);
    // A reply with all rows whose status reports a failure.
    answerRender(request, kFailedStatus);
}

void dieOnRender(Message& request)
{
    if (request.type != M2S_Render)
        return echo(request);
    say("dying");
    std::_Exit(3);
}

// Answers as echo does until the request of `type` arrives, which the process
// answers with this signal to itself (SIGSTOP: stopped while it works on it;
// SIGKILL: killed).
void signalOn(Message& request, std::int32_t type, int signal)
{
    if (request.type != type)
        return echo(request);
    say("signal " + std::to_string(signal));
    std::raise(signal);
}

// Answers a render, then ends the process at once.
void exitAfterRender(Message& request)
{
    echo(request);
    if (request.type == M2S_Render)
        std::_Exit(0);
}

void duplicate(const Message& request)
{
    const std::int32_t type = answerTypeOf(request.type);
    for (int copy = 0; copy < 2; ++copy)
        answer(request, type, request.payload.data(), request.size);
    Message stranger;
    stranger.waiter = request.waiter + kUnknownTokenOffset;
    answer(stranger, type, request.payload.data(), request.size);
}

MessageHandler handlerFor(const std::string& behaviour)
{
    MessageHandler act;
    if (behaviour == "echo")
        act = echo;
    else if (behaviour == "silent")
        act = [](Message&) {};
    else if (behaviour == "duplicate")
        act = [](Message& request) { duplicate(request); };
    else if (behaviour == "wrong-handshake")
        act = wrongHandshake;
    else if (behaviour == "short-render")
        act = shortRender;
    else if (behaviour == "failed-render")
        act = failedRender;
    else if (behaviour == "die-on-render")
        act = dieOnRender;
    else if (behaviour == "stop-on-render")
        act = [](Message& request) { signalOn(request, M2S_Render, SIGSTOP); };
    else if (behaviour == "kill-on-render")
        act = [](Message& request) { signalOn(request, M2S_Render, SIGKILL); };
    else if (behaviour == "kill-on-edit")
        act = [](Message& request) { signalOn(request, M2S_ParamChanged, SIGKILL); };
    else if (behaviour == "exit-after-render")
        act = exitAfterRender;
    else if (behaviour == "quit")
        act = [](Message&) { endConnection(); };
    else
        throw std::invalid_argument("unknown slave behaviour: " + behaviour);
    return [act](Message& request) {
        say("request " + std::to_string(request.type) + " " + std::to_string(request.size));
        act(request);
    };
}

bool masterAlive()
{
    const std::int64_t master = watchedProcessId();
    return master <= 0 || processExists(master);
}

}  // namespace

int runPeerSlave(const std::string& basename, const std::string& behaviour, Pentimor::StopSignals& stop)
{
    MessageHandler handler = handlerFor(behaviour);
    {
        std::lock_guard<std::recursive_mutex> lock(brokerMutex());
        createBroker(&broker, basename, false, handler);
    }
    say("ready");
    {
        const Pentimor::ScopedStopAction stopping(stop, endConnection);
        while (!isShutdown() && masterAlive())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    BrokerHolder ending;
    {
        std::lock_guard<std::recursive_mutex> lock(brokerMutex());
        ending = std::move(broker);
    }
    destroyBroker(&ending);
    say("ended");
    return 0;
}
