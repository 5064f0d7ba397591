#pragma once

namespace Orvel::VRPC {

// The turn of a request among the requests of its kind that a peer serves in
// the order they came (see BrokerBase::request): its bound counts only while
// it has its turn.
class RequestTurn {
public:
    virtual ~RequestTurn() = default;
    // The request is in the channel; called before the peer can read it, so
    // the calls come in the channel's order. Must not fail: the channel is
    // held until it returns.
    virtual void sent() noexcept = 0;
    // True while the request's bound counts.
    virtual bool hasTurn() const = 0;
};

}  // namespace Orvel::VRPC
