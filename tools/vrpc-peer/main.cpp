// vrpc-peer: one end of a VRPC connection for the cross-process tests and the
// benchmark. See PeerSlave.h, PeerMaster.h and HostileWriter.h for the modes.
//
//   vrpc-peer [--log <file>] name
//   vrpc-peer [--log <file>] slave <basename> echo|silent|duplicate|quit
//   vrpc-peer [--log <file>] master <basename> wait|partial|script|sync <type> <bytes> <seconds>
//   vrpc-peer hostile <channel file> <replyTo> <waiter> <size> <type> [<payload bytes> [<full count>]]
//             [--slot <count>] [--no-slot] [--keep-posting]
#include "HostileWriter.h"
#include "PeerMaster.h"
#include "PeerOutput.h"
#include "PeerSlave.h"

#include "tools/stop-signals/StopSignals.h"

#include "VRPC/SharedName.h"
#include "VRPC/ThunkLog.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int printName()
{
    // The second call must give the same name without making another file.
    Orvel::VRPC::sharedName();
    say(Orvel::VRPC::sharedName());
    return 0;
}

constexpr const char* kHostileUsage =
    "usage: hostile <channel file> <replyTo> <waiter> <size> <type> [<bytes> [<full count>]] [--slot <count>] "
    "[--no-slot] [--keep-posting]";

// Takes the options that follow the positional arguments out of `args`.
void readHostileOptions(std::vector<std::string>& args, HostileMessage& message)
{
    const auto firstOption = std::find_if(args.begin(), args.end(),
                                          [](const std::string& arg) { return arg.rfind("--", 0) == 0; });
    for (auto option = firstOption; option != args.end(); ++option) {
        if (*option == "--no-slot")
            message.takeSlot = false;
        else if (*option == "--keep-posting")
            message.keepPosting = true;
        else if (*option == "--slot" && option + 1 != args.end())
            message.slot = static_cast<std::uint32_t>(std::stoul(*++option));
        else
            throw std::invalid_argument(kHostileUsage);
    }
    args.erase(firstOption, args.end());
}

int hostile(std::vector<std::string> args)
{
    HostileMessage message;
    readHostileOptions(args, message);
    if (args.size() < 6 || args.size() > 8)
        throw std::invalid_argument(kHostileUsage);
    message.replyTo = std::stoull(args[2]);
    message.waiter = std::stoull(args[3]);
    message.size = std::stoi(args[4]);
    message.type = std::stoi(args[5]);
    message.payloadBytes = args.size() > 6 ? std::stoll(args[6]) : 0;
    if (args.size() > 7)
        message.fullCount = static_cast<std::uint32_t>(std::stoul(args[7]));
    return writeHostileMessage(args[1], message);
}

int run(std::vector<std::string> args, Pentimor::StopSignals& stop)
{
    if (args.size() >= 2 && args[0] == "--log") {
        Orvel::VRPC::setLogPaths(args[1], "");
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty())
        throw std::invalid_argument("missing mode");
    const std::string& mode = args[0];
    if (mode == "name")
        return printName();
    if (mode == "hostile")
        return hostile(args);
    if (args.size() < 3)
        throw std::invalid_argument("usage: " + mode + " <basename> <behaviour or action>");
    if (mode == "slave")
        return runPeerSlave(args[1], args[2], stop);
    if (mode == "master")
        return runPeerMaster(args[1], std::vector<std::string>(args.begin() + 2, args.end()), stop);
    throw std::invalid_argument("unknown mode: " + mode);
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        // First, before any thread starts: a stop signal ends the connection in order.
        Pentimor::StopSignals stop;
        return stop.exitStatus(run(std::vector<std::string>(argv + 1, argv + argc), stop));
    } catch (const std::exception& error) {
        std::cerr << "vrpc-peer: " << error.what() << std::endl;
        return 2;
    }
}
