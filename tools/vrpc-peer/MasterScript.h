#pragma once

#include "VRPC/Broker.h"

#include <string>

// The commands a scripted Master runs, one line each, with the line it prints:
//   handshake                                  M2S_Handshake with this process's id
//   sync <type> <payload file> [<reply file>]  a request with the file's bytes
//                                              ("-": none); the reply's payload
//                                              goes into the reply file
//     both print "reply <type> <size>" (type 0 when no reply came in 60 s)
//   post <type> <payload file>                 a message without waiting for an
//                                              answer; prints "posted"
//   raw <replyTo> <waiter> <size> <type> <payload bytes>
//                                              any message header into the
//                                              outgoing channel (see HostileWriter.h)
// Throws std::invalid_argument for any other line.
class MasterScript {
public:
    MasterScript(std::string basename, Orvel::VRPC::BrokerHolder& broker)
        : basename_(std::move(basename))
        , broker_(broker)
    {
    }

    void run(const std::string& line);

private:
    void request(std::int32_t type, const std::vector<char>& payload, const std::string& replyFile);
    void post(std::int32_t type, const std::vector<char>& payload);

    std::string basename_;
    Orvel::VRPC::BrokerHolder& broker_;
};
