/*
 * Checks messageName against the whole table of message types. Each known id must yield its name,
 * with a length that matches the C string, and ids beside the known ranges must yield an empty
 * name.
 */
#include "VRPC/MessageNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nameOf(std::int32_t type)
{
    const Orvel::VRPC::MessageName name = Orvel::VRPC::messageName(type);
    // Fails if the reported length and the terminated text disagree. The returned string is then
    // built from the length alone.
    EXPECT_EQ(static_cast<std::size_t>(name.length), std::string(name.text).size());
    return std::string(name.text, static_cast<std::size_t>(name.length));
}

TEST(MessageNames, NamesEveryIdAndNothingElse)
{
    // Known ids run from 0 to 7 and from 257 to 262. The ids -1, 8, 256 and 263 probe just past
    // each edge.
    const std::pair<std::int32_t, const char*> names[] = {
        {0, "Msg_None"},
        {1, "M2S_Handshake"},
        {2, "M2S_Quit"},
        {3, "M2S_ParamsSetup"},
        {4, "M2S_DoDialog"},
        {5, "M2S_Render"},
        {6, "M2S_ParamChanged"},
        {7, "M2S_UpdateUI"},
        {257, "S2M_Started"},
        {258, "S2M_Exiting"},
        {259, "S2M_Ok"},
        {260, "S2M_Rendered"},
        {261, "S2M_ParamStr"},
        {262, "S2M_ParamChanges"},
        {-1, ""},
        {8, ""},
        {256, ""},
        {263, ""},
    };
    for (const auto& [type, name] : names)
        EXPECT_EQ(nameOf(type), name) << type;
}

}  // namespace
