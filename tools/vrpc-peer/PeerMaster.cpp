/*
 * Runs a scripted Master peer. runPeerMaster creates a broker whose callback prints each incoming
 * message and ties a stop signal to shutting the broker down. It then runs one action ("partial",
 * "wait", "sync" or "script"), destroys the broker and prints "ended".
 */
#include "PeerMaster.h"

#include "InputLines.h"
#include "MasterScript.h"
#include "PeerOutput.h"

#include "tools/stop-signals/StopSignals.h"

#include "VRPC/Broker.h"

#include <stdexcept>
#include <string>

using namespace Orvel::VRPC;

namespace {

void sendOne(BrokerHolder& broker, const std::vector<std::string>& action)
{
    if (action.size() != 4)
        throw std::invalid_argument("usage: sync <type> <bytes> <seconds>");
    // Sends action[2] zero bytes and waits action[3] seconds for the reply.
    const std::vector<char> data(std::stoul(action[2]));
    Message reply;
    send_message_sync(&broker, std::stoi(action[1]), 0, data.data(), static_cast<std::int32_t>(data.size()), reply,
                      std::stoi(action[3]));
    say("reply " + std::to_string(reply.type) + " " + std::to_string(reply.size));
}

// Takes the outgoing slot and writes a 16-byte render message without publishing it, then holds
// the channel that way until a stop arrives.
void writeUnpublished(BrokerBase& broker, const Pentimor::StopSignals& stop)
{
    Pump& channel = broker.outgoingPump();
    if (!channel.emptySemaphore().tryTake())
        throw std::runtime_error("channel busy");
    const char data[16] = {};
    channel.writeMessage(0, 0, M2S_Render, data, sizeof data);
    say("ready");
    stop.waitForStop();
}

void act(const std::string& basename, BrokerHolder& broker, const std::vector<std::string>& action,
         const Pentimor::StopSignals& stop)
{
    // "partial" prints its own "ready" after writing, so it skips the shared one below.
    if (action[0] == "partial")
        return writeUnpublished(*broker, stop);
    say("ready");
    InputLines input(stop);
    if (action[0] == "wait") {
        // Reads and drops lines until the input ends or a stop arrives.
        while (input.next()) {
        }
    } else if (action[0] == "sync") {
        sendOne(broker, action);
    } else if (action[0] == "script") {
        MasterScript script(basename, broker);
        while (const auto line = input.next())
            script.run(*line);
    } else {
        throw std::invalid_argument("unknown master action: " + action[0]);
    }
}

}  // namespace

int runPeerMaster(const std::string& basename, const std::vector<std::string>& action, Pentimor::StopSignals& stop)
{
    if (action.empty())
        throw std::invalid_argument("master: missing action");
    BrokerHolder broker;
    createBroker(&broker, basename, true, [](Message& message) {
        say("message " + std::to_string(message.type) + " " + std::to_string(message.size));
    });
    {
        // A stop ends the connection, which ends any send under way.
        const Pentimor::ScopedStopAction endConnection(stop, [&broker] { shutdownBroker(broker.get()); });
        act(basename, broker, action, stop);
    }
    destroyBroker(&broker);
    say("ended");
    return 0;
}
