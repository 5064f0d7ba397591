/*
 * Checks how hostCode turns a host's four-character application id into a host code, with the id's
 * bytes in either order, and how it treats unknown ids. Also checks two text helpers: one cuts
 * UTF-8 text without splitting a character, and one copies text into a fixed char field.
 */
#include "PluginLogFixture.h"

#include "plugins/ae/HostCode.h"
#include "plugins/ae/HostText.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>

using namespace Pentimor::Test;

using namespace Pentimor::AE;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::int32_t applId(const char* text)
{
    // Packs the four characters with the first one in the top byte, so "FXTC" puts 'F' in bits 24
    // to 31. Each byte goes through uint8_t first, so a character above 0x7F cannot sign-extend
    // into the higher bytes.
    return std::int32_t(std::uint32_t(std::uint8_t(text[0])) << 24 | std::uint32_t(std::uint8_t(text[1])) << 16
                        | std::uint32_t(std::uint8_t(text[2])) << 8 | std::uint32_t(std::uint8_t(text[3])));
}

using HostCodeTest = PluginLogFixture;

TEST_F(HostCodeTest, KnowsEveryHostInEitherByteOrder)
{
    const struct {
        const char* id;
        std::int32_t code;
    } cases[] = {{"FXTC", 1}, {"CTXF", 1}, {"PrMr", 2}, {"rMrP", 2},
                 {"OpFX", 3}, {"XFpO", 3}, {"ATve", 4}, {"evTA", 4}};
    // Each id is listed next to its byte reversal, and the two must map to the same code.
    for (const auto& host : cases)
        EXPECT_EQ(hostCode(applId(host.id)), host.code) << host.id;
    EXPECT_THAT(logText(), Not(HasSubstr("Unknown Host ID")));
}

TEST_F(HostCodeTest, AnUnknownHostIsZeroAndLogged)
{
    EXPECT_EQ(hostCode(applId("Resv")), 0);
    // The number 1 spells no four printable characters, and the log shows it in hex instead, as
    // the next two expectations tell apart.
    EXPECT_EQ(hostCode(1), 0);
    EXPECT_THAT(logText(), HasSubstr("[S]: Unknown Host ID: Resv\n"));
    EXPECT_THAT(logText(), HasSubstr("Unknown Host ID: 0x00000001\n"));
}

TEST(HostTextTest, CutsKeepWholeCharacters)
{
    const std::string threeByte = "\xE2\x82\xAC";  // the euro sign
    std::string twelve;
    for (int i = 0; i < 12; ++i)
        twelve += threeByte;
    const struct {
        std::string text;
        std::size_t limit;
        std::string kept;
    } cases[] = {
        {"plain", 31, "plain"},      {twelve, 31, twelve.substr(0, 30)},
        {"ab" + threeByte, 4, "ab"}, {"ab" + threeByte, 5, "ab" + threeByte},
        {"a\xC3\xA9", 2, "a"},       {"", 0, ""},
    };
    // Twelve three-byte characters make 36 bytes; a limit of 31 keeps 30 bytes, ten whole
    // characters. "ab" plus the euro sign is 5 bytes, so 4 drops the sign and 5 keeps it. At 2,
    // "a\xC3\xA9" drops the two-byte character.
    for (const auto& cut : cases)
        EXPECT_EQ(std::string(wholeCharacterPrefix(cut.text, cut.limit)), cut.kept)
            << cut.text << " " << cut.limit;
}

TEST(HostTextTest, FieldCopyEndsWithItsZero)
{
    char field[8];
    std::memset(field, 'x', sizeof field);
    // An 8-byte field holds 7 characters and the terminating zero. The 'x' fill makes a missing
    // terminator show up as a failed string compare.
    copyToField(field, sizeof field, "0123456789");
    EXPECT_STREQ(field, "0123456");
}

}  // namespace
