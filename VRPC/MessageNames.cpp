/*
 * Turns a message id into a printable name with no runtime setup. A constexpr table lists the
 * requests in id order, followed by the answers, and messageName picks the index from whichever id
 * range matches.
 */
#include "VRPC/MessageNames.h"

#include "VRPC/Message.h"

#include <array>

namespace Orvel::VRPC {
namespace {

// Counts the characters up to the NUL at compile time, so each entry carries its own length for
// "%.*s".
constexpr MessageName named(const char* text)
{
    int length = 0;
    while (text[length] != '\0')
        ++length;
    return {length, text};
}

// Index 0 is Msg_None, 1-7 the requests, 8-13 the answers 257-262.
constexpr std::array<MessageName, 14> kNames {
    named("Msg_None"),     named("M2S_Handshake"),    named("M2S_Quit"),         named("M2S_ParamsSetup"),
    named("M2S_DoDialog"), named("M2S_Render"),       named("M2S_ParamChanged"), named("M2S_UpdateUI"),
    named("S2M_Started"),  named("S2M_Exiting"),      named("S2M_Ok"),           named("S2M_Rendered"),
    named("S2M_ParamStr"), named("S2M_ParamChanges"),
};

constexpr int kFirstAnswerIndex = 8;
constexpr std::int32_t kLastRequest = M2S_UpdateUI;

}  // namespace

MessageName messageName(std::int32_t type)
{
    if (type >= Msg_None && type <= kLastRequest)
        return kNames[static_cast<std::size_t>(type)];
    if (type >= S2M_Started && type <= S2M_ParamChanges)
        return kNames[static_cast<std::size_t>(type - S2M_Started + kFirstAnswerIndex)];
    return {0, ""};
}

}  // namespace Orvel::VRPC
