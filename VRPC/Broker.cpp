/*
 * Wraps the process's BrokerBase in a holder so that a null or empty holder gets a logged
 * exception instead of being dereferenced. makeBroker replaces the held broker, then writes this
 * process's id into the outgoing channel's header. The send functions find the broker through
 * heldBroker and pass the call on unchanged.
 */
#include "VRPC/Broker.h"

#include "VRPC/BrokerProcessState.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/StaleChannelPairs.h"
#include "VRPC/ThunkLog.h"

#include <stdexcept>

namespace Orvel::VRPC {
namespace {

BrokerBase& heldBroker(BrokerHolder* holder, const char* operation, std::int32_t type, std::uint64_t replyTo,
                       const void* data, std::int32_t length)
{
    // A null holder and an empty holder give different texts in the log and the exception; problem
    // stays null only when a broker is held.
    const char* problem = !holder ? "this is NULL" : !*holder ? "p is NULL" : nullptr;
    if (!problem)
        return **holder;
    thunkLog("%s( %d, %d, %p, %d ) - %s\n", operation, type, static_cast<int>(replyTo), data, length, problem);
    throw std::runtime_error(std::string(operation) + "() - " + problem);
}

}  // namespace

void createBroker(BrokerHolder* holder, const std::string& basename, bool isMaster, MessageHandler handler)
{
    makeBroker(holder, basename, isMaster, std::move(handler));
}

void makeBroker(BrokerHolder* holder, const std::string& basename, bool isMaster, MessageHandler handler)
{
    if (!holder)
        throw std::invalid_argument("makeBroker() - holder is NULL");
    // The old broker goes first: a Master on the same name would otherwise
    // remove the new broker's files when the old one is destroyed.
    holder->reset();
    // Only a Master clears stale pairs, because a Slave opens the files its Master made.
    if (isMaster)
        removeStaleChannelPairs(basename);
    *holder = std::make_unique<BrokerBase>(basename, isMaster, std::move(handler));
    BrokerBase& broker = **holder;
    broker.outgoingPump().setWriterPid(currentPid());
    // A watched id set earlier is kept, since 0 means none is known; otherwise the Slave watches
    // the Master that wrote the incoming header.
    if (!isMaster && watchedProcessId() == 0)
        setWatchedProcessId(broker.incomingPump().writerPid());
}

void destroyBroker(BrokerHolder* holder)
{
    // A null holder is ignored; reset destroys the broker, which ends the connection and joins its
    // threads.
    if (holder)
        holder->reset();
}

void shutdownBroker(BrokerBase* broker)
{
    if (broker)
        broker->shutdown();
}

void send_message_sync(BrokerHolder* holder, std::int32_t type, std::uint64_t replyTo, const void* data,
                       std::int32_t length, Message& reply, int seconds)
{
    heldBroker(holder, "send_message_sync", type, replyTo, data, length)
        .send_message_sync(type, replyTo, data, length, reply, seconds);
}

void send_message_async(BrokerHolder* holder, std::int32_t type, std::uint64_t replyTo, const void* data,
                        std::int32_t length)
{
    heldBroker(holder, "send_message_async", type, replyTo, data, length)
        .send_message_async(type, replyTo, data, length);
}

}  // namespace Orvel::VRPC
