/*
 * Keeps the process's pointer to the broker holder behind the broker mutex and routes sends and
 * shutdown through it. Every access, sends included, locks that recursive mutex. This lets
 * sendToMaster and shutdownCurrentBroker call currentBroker while already holding it, and it keeps
 * takeCurrentBroker from clearing the pointer in the middle of a send.
 */
#include "service/CurrentBroker.h"

#include "VRPC/BrokerProcessState.h"
#include "VRPC/ThunkLog.h"

#include <exception>
#include <mutex>

namespace Pentimor {

using Orvel::VRPC::BrokerHolder;

namespace {

// Guarded by Orvel::VRPC::brokerMutex().
BrokerHolder* storedHolder = nullptr;

// True only when there is a holder and the holder itself tests true.
bool holdsBroker(const BrokerHolder* holder)
{
    return holder && *holder;
}

}  // namespace

BrokerHolder* currentBroker()
{
    std::lock_guard<std::recursive_mutex> lock(Orvel::VRPC::brokerMutex());
    return storedHolder;
}

void setCurrentBroker(BrokerHolder* holder)
{
    std::lock_guard<std::recursive_mutex> lock(Orvel::VRPC::brokerMutex());
    storedHolder = holder;
}

BrokerHolder* takeCurrentBroker()
{
    std::lock_guard<std::recursive_mutex> lock(Orvel::VRPC::brokerMutex());
    BrokerHolder* holder = storedHolder;
    storedHolder = nullptr;
    return holder;
}

void sendToMaster(std::int32_t type, std::uint64_t replyTo, const void* data, std::size_t length) noexcept
{
    try {
        std::lock_guard<std::recursive_mutex> lock(Orvel::VRPC::brokerMutex());
        // The recursive mutex lets currentBroker lock again here, and the outer lock stays held
        // until send_message_async returns.
        BrokerHolder* holder = currentBroker();
        if (!holdsBroker(holder)) {
            Orvel::VRPC::thunkLogDebug("sendToMaster() : no broker, message %d dropped\n", type);
            return;
        }
        Orvel::VRPC::send_message_async(holder, type, replyTo, data, static_cast<std::int32_t>(length));
    } catch (const std::exception& error) {
        Orvel::VRPC::thunkLog("sendToMaster() : message %d not sent, %s\n", type, error.what());
    } catch (...) {
        Orvel::VRPC::thunkLog("sendToMaster() : message %d not sent\n", type);
    }
}

void shutdownCurrentBroker() noexcept
{
    try {
        std::lock_guard<std::recursive_mutex> lock(Orvel::VRPC::brokerMutex());
        // Does nothing when no holder is stored.
        if (BrokerHolder* holder = currentBroker())
            Orvel::VRPC::shutdownBroker(holder->get());
    } catch (const std::exception& error) {
        Orvel::VRPC::thunkLog("shutdownCurrentBroker() : %s\n", error.what());
    }
}

}  // namespace Pentimor
