#pragma once

#include "VRPC/Broker.h"

#include <cstddef>
#include <cstdint>

namespace Pentimor {

// The render application's one broker is kept in an Orvel::VRPC::BrokerHolder
// that VMain owns; this holds a pointer to it. The pointer is stored, read and
// cleared only under the process's broker mutex (Orvel::VRPC::brokerMutex());
// a sender keeps that mutex until its send has returned, so the broker is
// never destroyed under a running send.

// Reads the holder under the broker mutex; null before the broker exists and after it is gone.
Orvel::VRPC::BrokerHolder* currentBroker();

// Stores the holder under the broker mutex.
void setCurrentBroker(Orvel::VRPC::BrokerHolder* holder);

// Takes the holder out under the broker mutex, leaving null; the caller then
// destroys the broker outside the mutex.
Orvel::VRPC::BrokerHolder* takeCurrentBroker();

// Sends one answer to the Master asynchronously on the current broker, under
// the broker mutex. The answer is dropped when there is no broker any more; a
// failed send is logged, never thrown.
void sendToMaster(std::int32_t type, std::uint64_t replyTo, const void* data, std::size_t length) noexcept;

// Ends the current broker's connection (on the receiver thread it does not join itself).
void shutdownCurrentBroker() noexcept;

}  // namespace Pentimor
