#include "PeerSlave.h"

#include "PeerOutput.h"

#include "tools/stop-signals/StopSignals.h"

#include "VRPC/Broker.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/ProcessQueries.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Orvel::VRPC;

namespace {

constexpr std::uint64_t kUnknownTokenOffset = 1000;
constexpr std::int32_t kFailedStatus = 512;
constexpr const char* kRefusalReason = "the render queue is full (the test peer refuses the frame)";
constexpr std::chrono::milliseconds kRenderPace {300};
constexpr int kParallelAnswerers = 4;
constexpr std::uint32_t kRaisedSlot = 1000;
constexpr const char* kOneCheckBox = "param { id 1 name Lit type checkbox def true }\n";

BrokerHolder broker;  // guarded by brokerMutex()

// The broker answers outside the lock, so that the threads that answer at
// once meet only at the channel. The broker is destroyed only after its
// receiver (which runs the handler) and every answering thread have ended.
BrokerBase* currentBroker()
{
    std::lock_guard<std::recursive_mutex> lock(brokerMutex());
    return broker.get();
}

void answer(const Message& request, std::int32_t type, const void* data, std::int32_t length)
{
    if (BrokerBase* current = currentBroker())
        current->send_message_async(type, request.waiter, data, length);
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

// A render answered with the failure status and its reason, as the render
// application refuses a frame.
void refuseRender(const Message& request)
{
    RenderReplyHeader header {};
    header.status = kFailedStatus;
    std::string reply(reinterpret_cast<const char*>(&header), sizeof header);
    reply += kRefusalReason;
    answer(request, S2M_Rendered, reply.data(), static_cast<std::int32_t>(reply.size()));
}

void failedRender(Message& request)
{
    if (request.type != M2S_Render)
        return echo(request);
    refuseRender(request);
}

// Refuses the first render only.
void refuseFirstRender(Message& request)
{
    static std::atomic<bool> refused {false};
    if (request.type != M2S_Render || refused.exchange(true))
        return echo(request);
    refuseRender(request);
}

// Requests answered in the order they came by `threads` threads, each
// answer `pace` after the one before it on its thread, or none on a stop.
class AnswerQueue {
public:
    AnswerQueue(int threads, std::chrono::milliseconds pace, void (*answerer)(Message&))
        : threads_(threads)
        , pace_(pace)
        , answerer_(answerer)
    {
    }
    ~AnswerQueue() { stop(); }

    void push(Message request)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(std::move(request));
        while (!stopping_ && static_cast<int>(workers_.size()) < threads_)
            workers_.emplace_back([this] { run(); });
        changed_.notify_one();
    }

    // The receiver may still push while the queue stops.
    void stop()
    {
        std::vector<std::thread> workers;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            changed_.notify_all();
            workers.swap(workers_);
        }
        for (std::thread& worker : workers)
            worker.join();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_ || changed_.wait_for(lock, pace_, [this] { return stopping_; }))
                return;
            if (waiting_.empty())
                continue;
            Message next = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            answerer_(next);
            lock.lock();
        }
    }

    const int threads_;
    const std::chrono::milliseconds pace_;
    void (*const answerer_)(Message&);
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Message> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// Renders answered in the order they came by one thread, each kRenderPace
// after the one before: frames that wait behind others, as in the render
// application's queue.
AnswerQueue pacedRenders(1, kRenderPace, [](Message& request) { answerRender(request); });

// Every request answered as echo does, by kParallelAnswerers threads at once.
AnswerQueue parallelAnswers(kParallelAnswerers, std::chrono::milliseconds(0), echo);

void slowRenders(Message& request)
{
    if (request.type != M2S_Render)
        return echo(request);
    pacedRenders.push(std::move(request));
}

// Holds a render until the file that PEER_HOLD names exists, after making
// that name with ".held" appended, so that a test acts while the frame is in flight.
void holdRender(Message& request)
{
    const char* hold = std::getenv("PEER_HOLD");
    if (request.type != M2S_Render || !hold)
        return echo(request);
    std::ofstream(std::string(hold) + ".held").put('\n');
    while (!isShutdown() && !std::ifstream(hold))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    answerRender(request);
}

// The channel of this side's answers; the broker outlives its handler's calls.
Pump& replyChannel()
{
    return currentBroker()->outgoingPump();
}

// Posts the count of waiting answers again and again without writing one,
// as fast as the Master takes it, until the connection ends.
void postCountsUntilShut(Pump& replies)
{
    while (!replies.isShut() && !isShutdown()) {
        replies.fullSemaphore().post();
        std::this_thread::yield();
    }
}

// A render makes the peer post counts without answers: with the slot free,
// or after one stray answer written whole. The stray answer waits for the
// slot as every answer does: the Master gives the slot back only after it
// has handed the answer before to its waiter, so the slot may still be taken
// when the render arrives.
void countOnRender(Message& request, bool holdingAMessage)
{
    if (request.type != M2S_Render)
        return echo(request);
    if (holdingAMessage) {
        Message unknown;
        unknown.waiter = request.waiter + kUnknownTokenOffset;
        const RenderReplyHeader stray {};
        answer(unknown, S2M_Rendered, &stray, sizeof stray);
    }
    say("posting");
    postCountsUntilShut(replyChannel());
}

// A render makes the peer raise its reply channel's slot, as if the channel
// held kRaisedSlot answers, or by one, and then answer as echo does.
void raiseSlotOnRender(Message& request, bool byOne)
{
    if (request.type == M2S_Render) {
        ChannelSemaphore slot = replyChannel().emptySemaphore();
        if (byOne)
            slot.post();
        else
            slot.reset(kRaisedSlot);
    }
    echo(request);
}

// A render makes the peer send messages that answer no request until the
// connection ends, instead of the render's answer. The parameter set-up is
// answered with a description of one check box, which both plug-ins take.
void floodOnRender(Message& request)
{
    if (request.type == M2S_ParamsSetup)
        return answer(request, S2M_ParamStr, kOneCheckBox, static_cast<std::int32_t>(std::strlen(kOneCheckBox)));
    if (request.type != M2S_Render)
        return echo(request);
    say("flooding");
    const Message unasked;  // no token: it answers no request
    while (!isShutdown())
        answer(unasked, S2M_Ok, nullptr, 0);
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

// Answers as echo does; the request of `type` is answered and then the
// process ends at once (exit status 0).
void exitAfter(Message& request, std::int32_t type)
{
    echo(request);
    if (request.type == type)
        std::_Exit(0);
}

// Answers the handshake as echo does (and, when `describes`, the parameter
// set-up with a description of no parameters) and nothing else: an
// application that hangs once it is set up.
void silentAfterSetUp(const Message& request, bool describes)
{
    if (request.type == M2S_Handshake)
        answerHandshake(request);
    else if (describes && request.type == M2S_ParamsSetup)
        answer(request, S2M_ParamStr, nullptr, 0);
}

// Answers the handshake as echo does and then keeps its receiver inside the
// handler until the connection ends, so that no further message is read:
// an application that has stopped reading its channel.
void deafAfterHandshake(const Message& request)
{
    if (request.type != M2S_Handshake)
        return;
    answerHandshake(request);
    while (!isShutdown())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
    else if (behaviour == "refuse-first-render")
        act = refuseFirstRender;
    else if (behaviour == "slow-renders")
        act = slowRenders;
    else if (behaviour == "hold-render")
        act = holdRender;
    else if (behaviour == "die-on-render")
        act = dieOnRender;
    else if (behaviour == "stop-on-render")
        act = [](Message& request) { signalOn(request, M2S_Render, SIGSTOP); };
    else if (behaviour == "kill-on-render")
        act = [](Message& request) { signalOn(request, M2S_Render, SIGKILL); };
    else if (behaviour == "kill-on-edit")
        act = [](Message& request) { signalOn(request, M2S_ParamChanged, SIGKILL); };
    else if (behaviour == "exit-after-render")
        act = [](Message& request) { exitAfter(request, M2S_Render); };
    else if (behaviour == "exit-after-handshake")
        act = [](Message& request) { exitAfter(request, M2S_Handshake); };
    else if (behaviour == "silent-after-handshake")
        act = [](Message& request) { silentAfterSetUp(request, false); };
    else if (behaviour == "silent-after-params-setup")
        act = [](Message& request) { silentAfterSetUp(request, true); };
    else if (behaviour == "deaf-after-handshake")
        act = deafAfterHandshake;
    else if (behaviour == "count-on-render")
        act = [](Message& request) { countOnRender(request, false); };
    else if (behaviour == "count-held-on-render")
        act = [](Message& request) { countOnRender(request, true); };
    else if (behaviour == "raise-slot-on-render")
        act = [](Message& request) { raiseSlotOnRender(request, false); };
    else if (behaviour == "raise-slot-by-one-on-render")
        act = [](Message& request) { raiseSlotOnRender(request, true); };
    else if (behaviour == "flood-on-render")
        act = floodOnRender;
    else if (behaviour == "parallel-echo")
        act = [](Message& request) { parallelAnswers.push(std::move(request)); };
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
    pacedRenders.stop();
    parallelAnswers.stop();
    BrokerHolder ending;
    {
        std::lock_guard<std::recursive_mutex> lock(brokerMutex());
        ending = std::move(broker);
    }
    destroyBroker(&ending);
    say("ended");
    return 0;
}
