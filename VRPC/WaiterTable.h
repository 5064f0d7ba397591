#pragma once

#include "VRPC/Message.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace Orvel::VRPC {

// One synchronous send waiting for its reply. Shared between the sending
// thread and the table, so a reply never lands in a waiter that is gone.
struct Waiter {
    explicit Waiter(std::uint64_t token)
        : token(token)
    {
    }

    const std::uint64_t token;
    std::mutex mutex;
    std::condition_variable replied;
    bool done = false;  // under mutex
    Message reply;      // under mutex
};

// The outstanding synchronous sends of one broker, keyed by their tokens.
class WaiterTable {
public:
    // Enters a new waiter under a fresh non-zero token.
    std::shared_ptr<Waiter> add();
    void remove(std::uint64_t token);

    // Hands a reply to the waiter with this token. False (and the message is
    // left alone) when no such waiter is outstanding or it has its reply already.
    bool deliver(std::uint64_t token, Message& message);

    // Wakes every waiting sender so that it re-checks the connection's state;
    // the caller has changed that state before.
    void wakeAll();

private:
    std::shared_ptr<Waiter> find(std::uint64_t token);

    std::mutex mutex_;
    std::uint64_t lastToken_ = 0;
    std::map<std::uint64_t, std::shared_ptr<Waiter>> waiters_;
};

// Keeps a waiter entered in its table for the duration of one send.
class WaiterRegistration {
public:
    explicit WaiterRegistration(WaiterTable& table)
        : table_(table)
        , waiter_(table.add())
    {
    }
    WaiterRegistration(const WaiterRegistration&) = delete;
    WaiterRegistration& operator=(const WaiterRegistration&) = delete;
    ~WaiterRegistration() { table_.remove(waiter_->token); }

    Waiter& waiter() const { return *waiter_; }

private:
    WaiterTable& table_;
    std::shared_ptr<Waiter> waiter_;
};

}  // namespace Orvel::VRPC
