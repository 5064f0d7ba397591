#pragma once

#include "VRPC/BrokerBase.h"
#include "VRPC/Message.h"

#include <cstdint>
#include <memory>
#include <string>

// The broker operations the plug-ins and the render application call. They
// take the holder of a process's broker, so that a missing broker is reported
// instead of being used.
namespace Orvel::VRPC {

using BrokerHolder = std::unique_ptr<BrokerBase>;

// Creates a broker into the holder, destroying the one held before first. A
// Master first removes the stale channel pairs of its folder
// (removeStaleChannelPairs). Then writes the own process id into the outgoing channel's header and, in a
// Slave, takes the Master's id from the incoming header as the watched process
// id unless one is known already.
void createBroker(BrokerHolder* holder, const std::string& basename, bool isMaster, MessageHandler handler);
void makeBroker(BrokerHolder* holder, const std::string& basename, bool isMaster, MessageHandler handler);

// Destroys the held broker; the holder becomes empty.
void destroyBroker(BrokerHolder* holder);

// Ends the broker's connection (see BrokerBase::shutdown); a null broker is ignored.
void shutdownBroker(BrokerBase* broker);

// BrokerBase::send_message_sync on the held broker. Throws
// "send_message_sync() - this is NULL" for a null holder and
// "send_message_sync() - p is NULL" for an empty one.
void send_message_sync(BrokerHolder* holder, std::int32_t type, std::uint64_t replyTo, const void* data,
                       std::int32_t length, Message& reply, int seconds);

// BrokerBase::send_message_async on the held broker, with the same checks.
void send_message_async(BrokerHolder* holder, std::int32_t type, std::uint64_t replyTo, const void* data,
                        std::int32_t length);

}  // namespace Orvel::VRPC
