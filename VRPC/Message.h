#pragma once

#include <cstdint>
#include <vector>

namespace Orvel::VRPC {

// Message ids: requests of the plug-in (Master) and the answers of the render
// application (Slave), each answer being 256 + the id of its request.
enum MessageId : std::int32_t {
    Msg_None = 0,
    M2S_Handshake = 1,
    M2S_Quit = 2,
    M2S_ParamsSetup = 3,
    M2S_DoDialog = 4,
    M2S_Render = 5,
    M2S_ParamChanged = 6,
    M2S_UpdateUI = 7,
    S2M_Started = 257,
    S2M_Exiting = 258,
    S2M_Ok = 259,
    S2M_Rendered = 260,
    S2M_ParamStr = 261,
    S2M_ParamChanges = 262,
};

// The i32 an M2S_ParamsSetup carries: the kind of host the plug-in runs in.
// The render application keeps the last code it received (HostCode_Unknown
// until then) for the rest of its life.
enum HostCode : std::int32_t {
    HostCode_Unknown = 0,
    HostCode_AfterEffects = 1,  // the After Effects application id "FXTC"
    HostCode_PremierePro = 2,   // the Premiere Pro application id "PrMr"
    HostCode_OpenFx = 3,        // every OpenFX host, and the application id "OpFX"
    // The application id "ATve": its checkboxes are Off/On popups, and the
    // render application paints with the preset the selector names.
    HostCode_ATve = 4,
};

// True for the ids of the plug-in's requests, M2S_Handshake to M2S_UpdateUI.
constexpr bool isRequestType(std::int32_t type)
{
    return type >= M2S_Handshake && type <= M2S_UpdateUI;
}

// One message as a handler receives it and a synchronous sender gets it back.
// An empty record (tokens 0, size 0, Msg_None, no payload) stands for "no reply".
struct Message {
    std::uint64_t replyTo = 0;  // waiter token of the request this answers, 0 when no reply
    std::uint64_t waiter = 0;   // sender's token when it waits for a reply, else 0
    std::int32_t size = 0;      // payload bytes
    std::int32_t type = Msg_None;
    std::vector<char> payload;
};

}  // namespace Orvel::VRPC
