// Whole connections as a plug-in makes them: the render application started
// from the plug-in's own bundle, the handshake, the parameter description,
// then the quit, many times in a row in one host process.

#include "InProcessSlave.h"
#include "tests/vrpc/VrpcTestFixture.h"

#include "plugins/common/BundledApplication.h"
#include "plugins/common/MasterConnection.h"

#include "VRPC/Bundle.h"
#include "VRPC/Message.h"
#include "VRPC/SharedName.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Pentimor::Test {
namespace {

namespace VRPC = Orvel::VRPC;

constexpr int kConnections = 10;

// A plug-in bundle in the test's folder, holding the built render
// application, that the plug-in's own-bundle lookup reports.
class BundledConnection : public VrpcTestFixture {
protected:
    BundledConnection()
    {
        const std::string resources = environment.path("PentimorVideoOFX.ofx.bundle/Contents/Resources");
        std::filesystem::create_directories(resources);
        std::filesystem::create_directory_symlink(PLUGIN_COMMON_APP_BUNDLE, resources + "/PentimorVideoMain.app");
        VRPC::setSelfBundlePathForTesting(environment.path("PentimorVideoOFX.ofx.bundle"));
    }
    ~BundledConnection() override
    {
        application.stop();
        VRPC::setSelfBundlePathForTesting("");
    }

    Pentimor::Plugins::BundledApplication application;
};

TEST_F(BundledConnection, QuitsManyTimesInARowWithoutAnUnexpectedMessage)
{
    Pentimor::Plugins::MasterConnection connection(application);
    for (int round = 0; round < kConnections; ++round) {
        SCOPED_TRACE(round);
        connection.openBroker(VRPC::sharedName());
        ASSERT_TRUE(application.start());
        const std::optional<std::int64_t> reportedPid = connection.handshake();
        ASSERT_TRUE(reportedPid);
        EXPECT_EQ(*reportedPid, application.processIdentifier());
        EXPECT_EQ(connection.paramsSetup(VRPC::HostCode_OpenFx).type, VRPC::S2M_ParamStr);

        connection.quit();
        application.stop();
        EXPECT_FALSE(application.isRunning());
    }
    EXPECT_EQ(connection.unexpectedMessages(), 0);
    EXPECT_THAT(alerts(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Pentimor::Test
