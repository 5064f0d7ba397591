// A Master that creates its channel files removes the pairs that ended
// Masters left behind in its folder, and nothing that may still be in use.
#include "VrpcTestFixture.h"

#include "VRPC/Broker.h"
#include "VRPC/ChannelLayout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>

using namespace Orvel::VRPC;

namespace {

// Who wrote a channel file's writer id.
enum class Writer { Gone, Live, Unwritten, NoFile };

// A process id that no process can have: one above the system's largest.
std::int64_t vacantPid()
{
    std::int64_t largest = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> largest;
    return largest + 1;
}

class StaleChannelPairsTest : public Pentimor::Test::VrpcTestFixture {
protected:
    StaleChannelPairsTest() { std::filesystem::create_directories(folder); }

    // A channel file (sparse, so cheap) whose header names this writer.
    void makeChannelFile(const std::string& path, Writer writer, off_t size = kChannelFileSize)
    {
        if (writer == Writer::NoFile)
            return;
        const std::uint64_t pid = writer == Writer::Gone ? vacantPid() : writer == Writer::Live ? ::getpid() : 0;
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << path;
        EXPECT_EQ(::ftruncate(fd, size), 0);
        EXPECT_EQ(::pwrite(fd, &pid, sizeof pid, offsetof(PumpHeader, writerPid)),
                  static_cast<ssize_t>(sizeof pid));
        ::close(fd);
    }

    void makeNameFile(const std::string& path) { std::ofstream(path).close(); }

    // Creates (and ends) a Master on a name of its own in the folder.
    void createMaster()
    {
        BrokerHolder master;
        createBroker(&master, basename("master"), true, [](Message&) {});
    }

    std::set<std::string> remaining() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    const std::string folder = basename("");
};

TEST_F(StaleChannelPairsTest, MasterRemovesOnlyPairsWhoseWritersAreGone)
{
    struct Case {
        const char* what;
        Writer master;  // writer of "_m2s"
        Writer slave;   // writer of "_s2m"
        bool removed;
    };
    const Case cases[] = {
        {"both ended", Writer::Gone, Writer::Gone, true},
        {"master ended before a slave connected", Writer::Gone, Writer::Unwritten, true},
        {"master ended while removing its files", Writer::Gone, Writer::NoFile, true},
        {"slave's file alone, its writer ended", Writer::NoFile, Writer::Gone, true},
        {"master lives", Writer::Live, Writer::Gone, false},
        {"slave lives", Writer::Gone, Writer::Live, false},
        {"master creating its pair", Writer::Unwritten, Writer::Unwritten, false},
        {"master's first file just created", Writer::NoFile, Writer::Unwritten, false},
        {"master's id not yet written", Writer::Unwritten, Writer::NoFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = "orvel-" + std::to_string(&c - cases);
        makeNameFile(folder + base);
        makeChannelFile(folder + base + "_m2s", c.master);
        makeChannelFile(folder + base + "_s2m", c.slave);
        const std::set<std::string> before = remaining();

        createMaster();

        EXPECT_EQ(remaining(), c.removed ? std::set<std::string> {} : before);
        for (const std::string& name : before)
            std::filesystem::remove(folder + name);
    }
    EXPECT_NE(logText().find("Removed the stale channel file " + folder + "orvel-0_m2s"), std::string::npos);
}

TEST_F(StaleChannelPairsTest, MasterLeavesWhatIsNotAChannelFileOfThisUser)
{
    const std::string elsewhere = environment.path("stale_m2s");
    makeChannelFile(elsewhere, Writer::Gone);
    makeChannelFile(folder + "short_m2s", Writer::Gone, kChannelFileSize - 1);
    std::filesystem::create_symlink(elsewhere, folder + "link_m2s");
    makeChannelFile(folder + "pair_m2s", Writer::Gone);
    makeChannelFile(folder + "pair_s2m", Writer::Gone, 10);
    makeNameFile(folder + "orvel-alone");
    if (::geteuid() == 0) {
        makeChannelFile(folder + "foreign_m2s", Writer::Gone);
        ASSERT_EQ(::chown((folder + "foreign_m2s").c_str(), 65534, 65534), 0);
    }
    const std::set<std::string> before = remaining();

    createMaster();

    EXPECT_EQ(remaining(), before);
    EXPECT_TRUE(std::filesystem::exists(elsewhere));
}

}  // namespace
