// vrpc-peer: one end of a VRPC connection for the cross-process tests and the
// benchmark. See PeerSlave.h, PeerMaster.h and HostileWriter.h for the modes,
// and kUsage below for the command lines.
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
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// This text is shown only for -h or --help. Every mistake instead prints its own short message and
// points to --help.
constexpr const char* kUsage =
    "usage: vrpc-peer [--log <file>] name\n"
    "       vrpc-peer [--log <file>] slave <basename> <behaviour>\n"
    "       vrpc-peer [--log <file>] master <basename> wait|partial|script|sync <type> <bytes> <seconds>\n"
    "       vrpc-peer hostile <channel file> <replyTo> <waiter> <size> <type> [<bytes> [<full count>]]\n"
    "                 [--slot <count>] [--no-slot] [--keep-posting]\n"
    "       vrpc-peer -h|--help\n"
    "One end of a VRPC connection for the cross-process tests and the benchmark: name prints a new\n"
    "channel name, slave answers a Master's requests after <behaviour> (echo, silent, duplicate,\n"
    "quit and the faults tools/vrpc-peer/PeerSlave.h lists), master drives a Slave\n"
    "(tools/vrpc-peer/PeerMaster.h), hostile writes one message that breaks the channel protocol.\n";

// Only the second sharedName call is printed, so a test sees the name that a repeated call
// returns.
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
    // Everything from the first argument that starts with "--" counts as an option, so all
    // positional arguments must come before it. For example, in "hostile f 1 2 64 7 --slot 3", the
    // options start at index 6.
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
    // Removing the options leaves only the positional arguments for the count check in hostile.
    args.erase(firstOption, args.end());
}

int hostile(std::vector<std::string> args)
{
    HostileMessage message;
    readHostileOptions(args, message);
    // args[0] is still "hostile". So six entries hold the five required values, and eight also
    // hold the byte count and the full count.
    if (args.size() < 6 || args.size() > 8)
        throw std::invalid_argument(kHostileUsage);
    message.replyTo = std::stoull(args[2]);
    message.waiter = std::stoull(args[3]);
    // A non-numeric value makes std::stoi or std::stoull throw std::invalid_argument, which main
    // reports with the --help hint.
    message.size = std::stoi(args[4]);
    message.type = std::stoi(args[5]);
    // Without a sixth value, payloadBytes is 0, and fullCount keeps the default that
    // HostileMessage gives it.
    message.payloadBytes = args.size() > 6 ? std::stoll(args[6]) : 0;
    if (args.size() > 7)
        message.fullCount = static_cast<std::uint32_t>(std::stoul(args[7]));
    return writeHostileMessage(args[1], message);
}

int run(std::vector<std::string> args, Pentimor::StopSignals& stop)
{
    // --log is recognised only as the first argument. Once it and its file are removed, args[0] is
    // the mode in every branch below.
    if (args.size() >= 2 && args[0] == "--log") {
        Orvel::VRPC::setLogPaths(args[1], "");
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty())
        throw std::invalid_argument("missing mode");
    const std::string& mode = args[0];
    if (mode == "-h" || mode == "--help") {
        std::cout << kUsage << std::flush;
        return 0;
    }
    if (mode == "name")
        return printName();
    if (mode == "hostile")
        return hostile(args);
    if (mode != "slave" && mode != "master")
        throw std::invalid_argument("unknown mode: " + mode);
    // The slave and master modes share this length check, because both need a basename and at
    // least one more word.
    if (args.size() < 3)
        throw std::invalid_argument("usage: " + mode + " <basename> <behaviour or action>");
    if (mode == "slave")
        return runPeerSlave(args[1], args[2], stop);
    // The master takes every word after the basename as its action, so "sync 3 1024 5" arrives as
    // four strings.
    return runPeerMaster(args[1], std::vector<std::string>(args.begin() + 2, args.end()), stop);
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        // First, before any thread starts: a stop signal ends the connection in order.
        Pentimor::StopSignals stop;
        return stop.exitStatus(run(std::vector<std::string>(argv + 1, argv + argc), stop));
    } catch (const std::invalid_argument& mistake) {
        // std::invalid_argument marks a command-line mistake, so this handler adds the --help
        // hint. Both handlers exit with status 2.
        std::cerr << "vrpc-peer: " << mistake.what() << "\ntry 'vrpc-peer --help'" << std::endl;
        return 2;
    } catch (const std::exception& error) {
        // Other failures also land here, such as std::out_of_range from std::stoi when a number
        // overflows. These print no --help hint.
        std::cerr << "vrpc-peer: " << error.what() << std::endl;
        return 2;
    }
}
