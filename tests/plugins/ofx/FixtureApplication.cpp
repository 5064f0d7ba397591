// A stand-in for the render application with a fixed description and fixed
// answers, started by the plug-in from a test copy of its bundle with the
// render application's three arguments (channel name, the two log paths).
//   description: comboboxes whose values end with '|' or whose default lies
//                beyond the last option, a colour, a hidden checkbox, a button,
//                an unknown type and an angle;
//   edit answer: values the host parameters cannot hold or need not take, an
//                unknown id, and the hidden checkbox enabled;
//                (with OFX_FIXTURE_NO_DESCRIPTION set, the description request
//                is answered with S2M_Ok instead);
//   handshake:   S2M_Started with its own process id (with
//                OFX_FIXTURE_BAD_HANDSHAKE set, S2M_Ok instead; with
//                OFX_FIXTURE_EXIT_AFTER_HANDSHAKE set, the process then ends
//                at once with status 0);
//   render:      the frame at time 0 comes back as sent (status 0); every other
//                frame gets an 8-byte answer with status 0 and no rows (with
//                OFX_FIXTURE_HOLD_LATER_FRAMES set, no answer at all: a render
//                that never ends).
#include "VRPC/Broker.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/ThunkLog.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

using namespace Orvel::VRPC;

namespace {

constexpr const char* kDescription =
    "param { id 1 name Mode type combobox values \"a|b|\" def 9 supervise true }\n"
    "param { id 2 name Look type combobox values \"x|y\" }\n"
    "param { id 3 name Tint type color def 4278255360 supervise true }\n"
    "param { id 4 name Lit type checkbox def true hidden true }\n"
    "param { id 5 name Knob type button caption \"Press me\" }\n"
    "param { id 6 name Odd type wheel }\n"
    "param { id 7 name Turn type angle def 45.5 }\n";

constexpr const char* kEditAnswer = "param { id 1 value 4 }\n"
                                    "param { id 2 value -2147483648 force true }\n"
                                    "param { id 3 value 65280 }\n"
                                    "param { id 7 value 45.50005 }\n"
                                    "param { id 4 hidden false disabled false }\n"
                                    "param { id 99 value 1 }\n";

BrokerHolder broker;

void answer(const Message& request, std::int32_t type, const void* data, std::size_t length)
{
    std::lock_guard<std::recursive_mutex> lock(brokerMutex());
    if (broker)
        broker->send_message_async(type, request.waiter, data, static_cast<std::int32_t>(length));
}

void answerRender(const Message& request)
{
    RenderRequestHeader header {};
    if (request.payload.size() >= sizeof header)
        std::memcpy(&header, request.payload.data(), sizeof header);
    const RenderReplyHeader status {};
    const std::size_t rowsOffset = sizeof header + std::size_t(header.textLength);
    if (header.time != 0 && std::getenv("OFX_FIXTURE_HOLD_LATER_FRAMES"))
        return;
    if (header.time != 0 || rowsOffset > request.payload.size()) {
        answer(request, S2M_Rendered, &status, sizeof status);
        return;
    }
    std::string reply(reinterpret_cast<const char*>(&status), sizeof status);
    reply.append(request.payload.begin() + std::ptrdiff_t(rowsOffset), request.payload.end());
    answer(request, S2M_Rendered, reply.data(), reply.size());
}

void handle(Message& request)
{
    switch (request.type) {
    case M2S_Handshake: {
        std::int32_t master = 0;
        if (request.payload.size() >= sizeof master)
            std::memcpy(&master, request.payload.data(), sizeof master);
        setWatchedProcessId(master);
        const std::uint64_t self = static_cast<std::uint64_t>(currentPid());
        if (std::getenv("OFX_FIXTURE_BAD_HANDSHAKE"))
            answer(request, S2M_Ok, nullptr, 0);
        else
            answer(request, S2M_Started, &self, sizeof self);
        if (std::getenv("OFX_FIXTURE_EXIT_AFTER_HANDSHAKE"))
            std::_Exit(0);
        break;
    }
    case M2S_ParamsSetup:
        if (std::getenv("OFX_FIXTURE_NO_DESCRIPTION"))
            answer(request, S2M_Ok, nullptr, 0);
        else
            answer(request, S2M_ParamStr, kDescription, std::strlen(kDescription));
        break;
    case M2S_ParamChanged:
        answer(request, S2M_ParamChanges, kEditAnswer, std::strlen(kEditAnswer));
        break;
    case M2S_Render:
        answerRender(request);
        break;
    case M2S_DoDialog:
        answer(request, S2M_Ok, nullptr, 0);
        break;
    case M2S_Quit: {
        answer(request, S2M_Exiting, nullptr, 0);
        std::lock_guard<std::recursive_mutex> lock(brokerMutex());
        shutdownBroker(broker.get());
        break;
    }
    default:
        break;
    }
}

bool masterAlive()
{
    const std::int64_t master = watchedProcessId();
    return master <= 0 || processExists(master);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    setLogPaths(argv[2], argv[3]);
    {
        std::lock_guard<std::recursive_mutex> lock(brokerMutex());
        createBroker(&broker, argv[1], false, handle);
    }
    while (!isShutdown() && masterAlive())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    BrokerHolder ending;
    {
        std::lock_guard<std::recursive_mutex> lock(brokerMutex());
        ending = std::move(broker);
    }
    destroyBroker(&ending);
    return 0;
}
