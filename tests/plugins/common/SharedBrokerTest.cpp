// The Master broker shared by host threads: senders that wait for answers
// while another thread ends the connection, and what cannot be sent at all.

#include "InProcessSlave.h"
#include "tests/vrpc/VrpcTestFixture.h"

#include "plugins/common/SharedBroker.h"

#include "VRPC/ChannelLayout.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Pentimor::Test {
namespace {

using Pentimor::Plugins::SharedBroker;
namespace VRPC = Orvel::VRPC;

using SharedBrokerTest = VrpcTestFixture;

constexpr int kSenders = 4;

// What one sender saw: the answer's type, or the text of the error it got.
struct SendOutcome {
    std::int32_t replyType = VRPC::Msg_None;
    std::string error;
};

TEST_F(SharedBrokerTest, EndingTheConnectionReleasesWaitingSendersBeforeTheBrokerGoes)
{
    SharedBroker broker;
    broker.create(basename(), [](VRPC::Message&) {});
    // The Slave takes every request and answers none.
    InProcessSlave slave(basename(), [](VRPC::BrokerBase&, const VRPC::Message&) {});

    std::vector<SendOutcome> outcomes(kSenders);
    std::vector<std::thread> senders;
    for (SendOutcome& outcome : outcomes) {
        senders.emplace_back([&broker, &outcome] {
            try {
                outcome.replyType = broker.sendSync(VRPC::M2S_Render, nullptr, 0, 0).type;
            } catch (const std::runtime_error& error) {
                outcome.error = error.what();
            }
        });
    }
    // One request is with the Slave; the other senders wait for the channel.
    ASSERT_TRUE(waitUntil([&] { return slave.requests() > 0; }));

    broker.end();
    EXPECT_FALSE(std::filesystem::exists(basename() + "_m2s"));
    EXPECT_FALSE(std::filesystem::exists(basename() + "_s2m"));
    for (std::thread& sender : senders)
        sender.join();

    // A sender came back without an answer, or never reached the broker.
    for (const SendOutcome& outcome : outcomes) {
        EXPECT_EQ(outcome.replyType, VRPC::Msg_None);
        EXPECT_THAT(outcome.error, ::testing::AnyOf("", "send_message_sync() - p is NULL"));
    }
}

struct RefusedSendCase {
    const char* name;
    bool withBroker;
    std::size_t length;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const RefusedSendCase& testCase)
{
    return out << testCase.name;
}

class RefusedSend : public VrpcTestFixture, public ::testing::WithParamInterface<RefusedSendCase> {};

TEST_P(RefusedSend, ThrowsWithoutTouchingTheChannel)
{
    SharedBroker broker;
    if (GetParam().withBroker)
        broker.create(basename(), [](VRPC::Message&) {});
    const char byte = 0;
    // The data pointer is never read: the size is refused first.
    try {
        broker.sendSync(VRPC::M2S_Render, &byte, GetParam().length, 1);
        FAIL() << "the message was sent";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), GetParam().error);
    }
    try {
        broker.sendAsync(VRPC::M2S_Render, &byte, GetParam().length);
        FAIL() << "the message was sent";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("send_message_async"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSend,
    ::testing::Values(RefusedSendCase {"NoBroker", false, 1, "send_message_sync() - p is NULL"},
                      RefusedSendCase {"AboveThePayloadLimit", true, std::size_t(VRPC::kLargestPayload) + 1,
                                       "send_message_sync -- too big data"},
                      // 2^32 + 1 bytes would pass as 1 byte in 32 bits.
                      RefusedSendCase {"WrapsIn32Bits", true, (std::size_t(1) << 32) + 1,
                                       "send_message_sync -- too big data"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pentimor::Test
