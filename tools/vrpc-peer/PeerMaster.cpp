#include "PeerMaster.h"

#include "PeerOutput.h"

#include "VRPC/Broker.h"

#include <unistd.h>

#include <iostream>
#include <stdexcept>
#include <string>

using namespace Orvel::VRPC;

namespace {

void sendOne(BrokerHolder& broker, const std::vector<std::string>& action)
{
    if (action.size() != 4)
        throw std::invalid_argument("usage: sync <type> <bytes> <seconds>");
    const std::vector<char> data(std::stoul(action[2]));
    Message reply;
    send_message_sync(&broker, std::stoi(action[1]), 0, data.data(), static_cast<std::int32_t>(data.size()), reply,
                      std::stoi(action[3]));
    say("reply " + std::to_string(reply.type) + " " + std::to_string(reply.size));
}

void writeUnpublished(BrokerBase& broker)
{
    Pump& channel = broker.outgoingPump();
    if (!channel.emptySemaphore().tryTake())
        throw std::runtime_error("channel busy");
    const char data[16] = {};
    channel.writeMessage(0, 0, M2S_Render, data, sizeof data);
    say("ready");
    for (;;)
        ::pause();
}

}  // namespace

int runPeerMaster(const std::string& basename, const std::vector<std::string>& action)
{
    if (action.empty())
        throw std::invalid_argument("master: missing action");
    BrokerHolder broker;
    createBroker(&broker, basename, true, [](Message& message) {
        say("message " + std::to_string(message.type) + " " + std::to_string(message.size));
    });
    if (action[0] == "partial")
        writeUnpublished(*broker);
    say("ready");
    if (action[0] == "wait") {
        std::string ignored;
        while (std::getline(std::cin, ignored)) {
        }
    } else if (action[0] == "sync") {
        sendOne(broker, action);
    } else {
        throw std::invalid_argument("unknown master action: " + action[0]);
    }
    destroyBroker(&broker);
    say("ended");
    return 0;
}
