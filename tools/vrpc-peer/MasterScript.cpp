/*
 * Runs one script line at a time by splitting it into words and choosing a command by the first
 * word and the word count. "handshake" and "sync" go through request, which waits at most
 * kReplySeconds for an answer. "post" goes through post, which sends without waiting. "raw" skips
 * the broker and writes straight into the file named basename_ plus "_m2s" through
 * writeHostileMessage. Numbers that fail to parse surface as exceptions from std::stoi and its
 * relatives.
 */
#include "MasterScript.h"

#include "HostileWriter.h"
#include "PeerOutput.h"

#include "VRPC/ProcessQueries.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

using namespace Orvel::VRPC;

namespace {

// Bounds every wait for a reply, so that a peer that never answers shows as
// a missing reply instead of a hang.
constexpr int kReplySeconds = 60;

std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

std::vector<char> fileBytes(const std::string& path)
{
    // "-" stands for an empty payload, and no file is opened.
    if (path == "-")
        return {};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::invalid_argument("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

void MasterScript::run(const std::string& line)
{
    const std::vector<std::string> words = wordsOf(line);
    if (words.size() == 1 && words[0] == "handshake") {
        // The process id is sent as four bytes in the machine's own byte order.
        const auto pid = static_cast<std::int32_t>(currentPid());
        const char* bytes = reinterpret_cast<const char*>(&pid);
        request(M2S_Handshake, std::vector<char>(bytes, bytes + sizeof pid), "");
    } else if ((words.size() == 3 || words.size() == 4) && words[0] == "sync") {
        request(std::stoi(words[1]), fileBytes(words[2]), words.size() == 4 ? words[3] : "");
    } else if (words.size() == 3 && words[0] == "post") {
        post(std::stoi(words[1]), fileBytes(words[2]));
    } else if (words.size() == 6 && words[0] == "raw") {
        HostileMessage message;
        message.replyTo = std::stoull(words[1]);
        message.waiter = std::stoull(words[2]);
        message.size = std::stoi(words[3]);
        message.type = std::stoi(words[4]);
        message.payloadBytes = std::stoll(words[5]);
        // The writer's exit status is ignored here; its printed words are the only result.
        writeHostileMessage(basename_ + "_m2s", message);
    } else {
        throw std::invalid_argument("unknown script line: " + line);
    }
}

void MasterScript::post(std::int32_t type, const std::vector<char>& payload)
{
    send_message_async(&broker_, type, 0, payload.data(), static_cast<std::int32_t>(payload.size()));
    say("posted");
}

void MasterScript::request(std::int32_t type, const std::vector<char>& payload, const std::string& replyFile)
{
    Message reply;
    send_message_sync(&broker_, type, 0, payload.data(), static_cast<std::int32_t>(payload.size()), reply,
                      kReplySeconds);
    // A named reply file is written even when no reply came, holding whatever payload the reply
    // Message has.
    if (!replyFile.empty())
        std::ofstream(replyFile, std::ios::binary)
            .write(reply.payload.data(), static_cast<std::streamsize>(reply.payload.size()));
    say("reply " + std::to_string(reply.type) + " " + std::to_string(reply.size));
}
