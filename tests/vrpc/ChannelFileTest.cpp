// Channel files: their name, layout, creation, the opener's checks and removal.
#include "PeerProcess.h"
#include "VrpcTestFixture.h"

#include "tests/support/FileText.h"
#include "VRPC/ChannelLayout.h"
#include "VRPC/Pump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

using namespace Orvel::VRPC;
using Pentimor::Test::PeerProcess;
using Pentimor::Test::readFile;

namespace {

// Fixture helpers that make files of a chosen size and mode and report what the opening side of a
// Pump refuses.
class ChannelFileTest : public Pentimor::Test::VrpcTestFixture {
protected:
    // A file of `size` zero bytes with the given mode.
    void makeFile(const std::string& path, off_t size, mode_t mode = 0600)
    {
        // ofstream creates the file and truncate sets its size without writing data; chmod comes
        // last so the mode does not depend on the umask applied at creation.
        std::ofstream(path).close();
        ASSERT_EQ(::truncate(path.c_str(), size), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

    // Opens path as the non-creating side and returns the exception text, or "opened" when the
    // Pump accepts the file; the Pump is destroyed at once.
    std::string openerError(const std::string& path)
    {
        try {
            Pump opener(path, false);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "opened";
    }
};

// Reads sizeof(T) raw bytes at a byte offset in this machine's byte order; a short read is
// reported as a test failure and the zero value is returned.
template <typename T>
T readAt(const std::string& path, off_t offset)
{
    T value {};
    const int fd = ::open(path.c_str(), O_RDONLY);
    EXPECT_EQ(::pread(fd, &value, sizeof value, offset), static_cast<ssize_t>(sizeof value));
    ::close(fd);
    return value;
}

// The longest folder name the channel files may have, a final separator not
// counted: their names (folder, separator, "orvel-" and six characters, and
// a suffix added later) must fit into 1,023 bytes.
constexpr std::size_t kLongestChannelFolder = 1010;

// `base` followed by folders of 200 bytes and less, `length` bytes in all.
std::string pathOfLength(const std::string& base, std::size_t length)
{
    std::string path = base;
    while (path.size() < length) {
        // left counts the bytes after the next separator. With left at 201, a 200-byte folder
        // would leave a single byte, room for a separator only; taking 199 leaves two, a separator
        // and a one-byte folder.
        const std::size_t left = length - path.size() - 1;
        std::size_t segment = std::min<std::size_t>(left, 200);
        if (left - segment == 1)
            --segment;  // room for a last folder of one byte
        path += '/' + std::string(segment, 'd');
    }
    return path;
}

// Returns bare names in directory order, which the tests only count.
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(ChannelFileTest, SharedNameTakesItsFolderFromTheEnvironment)
{
    const std::string dir = environment.path("chosen");
    const std::string other = environment.path("other");
    const std::string longest = pathOfLength(environment.path("long"), kLongestChannelFolder);
    std::filesystem::create_directories(dir);
    std::filesystem::create_directories(other);
    std::filesystem::create_directories(longest);
    struct Case {
        PeerProcess::EnvironmentChanges variables;
        std::string folder;
    };
    // The variables are tried as ORVEL_RPC_DIR, TMPDIR, TMP, TEMP and then /tmp; each case sets
    // the chosen one and points the next in line at another folder, so reading past the chosen
    // variable picks the wrong folder. A final separator is not doubled.
    const std::vector<Case> cases = {
        {{{"ORVEL_RPC_DIR", dir}, {"TMPDIR", other}}, dir + "/"},
        {{{"ORVEL_RPC_DIR", dir + "/"}, {"TMPDIR", other}}, dir + "/"},
        {{{"ORVEL_RPC_DIR", std::nullopt}, {"TMPDIR", dir}, {"TMP", other}}, dir + "/"},
        {{{"ORVEL_RPC_DIR", std::nullopt}, {"TMPDIR", std::nullopt}, {"TMP", dir}, {"TEMP", other}}, dir + "/"},
        {{{"ORVEL_RPC_DIR", std::nullopt}, {"TMPDIR", std::nullopt}, {"TMP", std::nullopt}, {"TEMP", dir}},
         dir + "/"},
        {{{"ORVEL_RPC_DIR", std::nullopt}, {"TMPDIR", std::nullopt}, {"TMP", std::nullopt}, {"TEMP", std::nullopt}},
         "/tmp/"},
        // The longest folder name that fits, with and without a final separator.
        {{{"ORVEL_RPC_DIR", longest}}, longest + "/"},
        {{{"ORVEL_RPC_DIR", longest + "/"}}, longest + "/"},
    };
    for (const Case& c : cases) {
        // Each case runs in a fresh peer process with these variable changes; its name command
        // prints one name per line.
        PeerProcess peer({"name"}, c.variables);
        const auto name = peer.readLine();
        EXPECT_EQ(peer.wait(), 0);
        ASSERT_TRUE(name);
        // The name is the folder plus orvel- and six letters or digits, and its file has owner
        // read and write only.
        EXPECT_TRUE(std::regex_match(*name, std::regex(c.folder + "orvel-[A-Za-z0-9]{6}"))) << *name;
        EXPECT_EQ(std::filesystem::status(*name).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // A file made in /tmp lies outside the test environment, so it is removed here.
        if (c.folder == "/tmp/")
            std::filesystem::remove(*name);
    }
    // Each run made exactly one file; the peer asked for the name twice.
    EXPECT_EQ(filesIn(dir).size(), 5u);
}

TEST_F(ChannelFileTest, SharedNameFailsNamingTheVariableAndWhatIsWrongWithItsFolder)
{
    const std::string missing = environment.path("missing-folder");
    const std::string file = environment.path("a-file");
    const std::string tooLong = pathOfLength(environment.path("long"), kLongestChannelFolder + 1);
    const std::string readOnly = environment.path("read-only");
    makeFile(file, 0);
    std::filesystem::create_directories(readOnly);
    ::chmod(readOnly.c_str(), 0500);
    // The limit quoted in the message is kLongestChannelFolder, and tooLong is one byte over it.
    const std::string longerThanTheLimit =
        "ORVEL_RPC_DIR names a folder whose name is longer than the 1010 bytes a channel-file folder may have: ";
    struct Case {
        PeerProcess::EnvironmentChanges variables;
        std::string error;
    };
    // Each error names the variable in use and its value as given, final separator included; a
    // path that goes through a regular file counts as not existing, while the file itself is not a
    // folder.
    std::vector<Case> cases = {
        {{{"ORVEL_RPC_DIR", missing}}, "ORVEL_RPC_DIR names " + missing + ", which does not exist"},
        {{{"ORVEL_RPC_DIR", missing + "/"}}, "ORVEL_RPC_DIR names " + missing + "/, which does not exist"},
        {{{"ORVEL_RPC_DIR", std::nullopt}, {"TMPDIR", missing + "/deeper"}},
         "TMPDIR names " + missing + "/deeper, which does not exist"},
        {{{"ORVEL_RPC_DIR", file + "/deeper"}}, "ORVEL_RPC_DIR names " + file + "/deeper, which does not exist"},
        {{{"ORVEL_RPC_DIR", file}}, "ORVEL_RPC_DIR names " + file + ", which is not a folder"},
        {{{"ORVEL_RPC_DIR", std::nullopt}, {"TMPDIR", std::nullopt}, {"TMP", file}},
         "TMP names " + file + ", which is not a folder"},
        // A folder of the kernel's that takes no new files, not even from the super-user.
        {{{"ORVEL_RPC_DIR", "/proc"}},
         "ORVEL_RPC_DIR names /proc, a folder in which no files can be made: No such file or directory"},
        {{{"ORVEL_RPC_DIR", tooLong}}, longerThanTheLimit + tooLong},
        {{{"ORVEL_RPC_DIR", tooLong + "/"}}, longerThanTheLimit + tooLong + "/"},
    };
    // The super-user may make files in a folder without write permission.
    if (::geteuid() != 0)
        cases.push_back(
            {{{"ORVEL_RPC_DIR", readOnly}},
             "ORVEL_RPC_DIR names " + readOnly + ", a folder in which no files can be made: Permission denied"});
    // The log the fixture gives every peer.
    const std::string log = environment.path("peer.log");
    for (const Case& c : cases) {
        // The log is removed before each run so the check below reads this peer's lines only.
        std::filesystem::remove(log);
        PeerProcess peer({"name"}, c.variables);
        const std::string output = peer.readRest();
        // The peer must exit with status 2, the same status it gives when a Slave refuses a
        // channel file.
        EXPECT_EQ(peer.wait(), 2);
        EXPECT_NE(output.find(c.error), std::string::npos) << output;
        // The developer's words stay in the plug-in log.
        EXPECT_EQ(output.find("sharedName"), std::string::npos) << output;
        EXPECT_EQ(output.find("mkstemp"), std::string::npos) << output;
        // The plug-in log keeps the function name that the output shown to the user leaves out.
        EXPECT_NE(readFile(log).find("]: sharedName() : "), std::string::npos) << readFile(log);
    }
    // Nothing was made where the variables pointed.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(std::filesystem::exists(environment.path("long")));
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
    ::chmod(readOnly.c_str(), 0700);
}

TEST_F(ChannelFileTest, CreatorMakesAPrivateFileWithTheInitialHeader)
{
    const std::string path = basename() + "_m2s";
    {
        // The creating side makes the file at its full size of 150568632 bytes, mode 0600, with
        // its blocks allocated.
        Pump creator(path, true);
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_size, 150568632);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_GE(status.st_blocks * 512, 150568632);   // space reserved, not sparse
        // The header holds two 32-bit counters at 0 and 4 (1 and 0 in a new file), a 32-bit value
        // at 8 that is the file size less 24 bytes, a shut flag byte at 12 and the writer pid at
        // 16.
        EXPECT_EQ(readAt<std::uint32_t>(path, 0), 1u);  // s_empty
        EXPECT_EQ(readAt<std::uint32_t>(path, 4), 0u);  // s_full
        EXPECT_EQ(readAt<std::uint32_t>(path, 8), 150568608u);
        EXPECT_EQ(readAt<std::uint8_t>(path, 12), 0u);
        EXPECT_EQ(readAt<std::uint64_t>(path, 16), 0u);

        creator.setWriterPid(4242);
        // writeMessage(7, 8, 260, "abc", 3) puts 7 at 24 and 8 at 32 as 64-bit values, the length
        // 3 at 40, the type 260 at 48 and the payload from 56.
        creator.writeMessage(7, 8, 260, "abc", 3);
        EXPECT_EQ(readAt<std::uint64_t>(path, 16), 4242u);
        EXPECT_EQ(readAt<std::uint64_t>(path, 24), 7u);
        EXPECT_EQ(readAt<std::uint64_t>(path, 32), 8u);
        EXPECT_EQ(readAt<std::int32_t>(path, 40), 3);
        EXPECT_EQ(readAt<std::int32_t>(path, 48), 260);
        EXPECT_EQ(readAt<char>(path, 56), 'a');

        // shutdown sets the flag byte at 12 to 1, and an opener that comes later sees it through
        // isShut().
        creator.shutdown();
        EXPECT_EQ(readAt<std::uint8_t>(path, 12), 1u);
        {
            Pump opener(path, false);
            EXPECT_TRUE(opener.isShut());
        }
        EXPECT_TRUE(std::filesystem::exists(path));  // an opener never removes
    }
    // The creator removes its file when destroyed and logs the removal.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(logText().find("Successfully removed " + path), std::string::npos);
}

TEST_F(ChannelFileTest, CreatorLeavesAFileThatAnotherCreatorPutUnderItsName)
{
    const std::string path = basename() + "_m2s";
    auto first = std::make_unique<Pump>(path, true);
    {
        // A second creator under the same name puts a new file in its place; the first, when
        // destroyed, finds that the name no longer names its own file, logs that and leaves the
        // file, so the second still writes at offset 56.
        Pump second(path, true);
        first.reset();
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_NE(logText().find(path + " is no longer the channel file this side created"), std::string::npos)
            << logText();
        second.writeMessage(1, 2, 260, "live", 4);
        EXPECT_EQ(readAt<char>(path, 56), 'l');
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ChannelFileTest, CreatorReplacesALinkInsteadOfFollowingIt)
{
    const std::string victim = environment.path("victim");
    makeFile(victim, 10, 0644);
    const std::string path = basename() + "_s2m";
    // The channel name is made a symlink to a 10-byte file of mode 0644.
    std::filesystem::create_symlink(victim, path);
    {
        Pump creator(path, true);
        // The creator puts its own file in place of the link, and the target keeps its 10 bytes,
        // so it was neither cut nor grown through the link.
        EXPECT_FALSE(std::filesystem::is_symlink(path));
    }
    EXPECT_EQ(std::filesystem::file_size(victim), 10u);
}

TEST_F(ChannelFileTest, OpenerRefusesFilesThatAreNotChannelsOfThisUser)
{
    const std::string good = environment.path("good");
    // good has the exact size and mode 0600 and is the case the opener must accept.
    makeFile(good, 150568632);
    struct Case {
        std::string name;
        std::function<void(const std::string&)> make;
        std::string error;
    };
    // Any size but exactly 150568632 is refused, as is a group-readable mode of 0640; a symlink, a
    // folder and a missing path all fail to open.
    const std::vector<Case> cases = {
        {"empty", [&](const std::string& p) { makeFile(p, 0); }, "Pump: size mismatch"},
        {"short", [&](const std::string& p) { makeFile(p, 150568631); }, "Pump: size mismatch"},
        {"long", [&](const std::string& p) { makeFile(p, 150568633); }, "Pump: size mismatch"},
        {"shared", [&](const std::string& p) { makeFile(p, 150568632, 0640); },
         "Pump: file open to other users: "},
        {"link", [&](const std::string& p) { std::filesystem::create_symlink(good, p); }, "Pump: cannot open "},
        {"folder", [&](const std::string& p) { std::filesystem::create_directory(p); }, "Pump: cannot open "},
        {"missing", [](const std::string&) {}, "Pump: cannot open "},
    };
    for (const Case& c : cases) {
        const std::string path = environment.path(c.name);
        c.make(path);
        // rfind(c.error, 0) == 0 checks that the message starts with the expected text, since some
        // messages go on with the path.
        EXPECT_EQ(openerError(path).rfind(c.error, 0), 0u) << c.name << ": " << openerError(path);
    }
    EXPECT_NE(logText().find("Pump ctor: \"" + environment.path("missing") + "\" not exists"), std::string::npos);
    EXPECT_EQ(openerError(good), "opened");

    // Giving the file to another owner needs the super-user, so this case runs only as root.
    if (::geteuid() == 0) {
        const std::string foreign = environment.path("foreign");
        makeFile(foreign, 150568632);
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        EXPECT_EQ(openerError(foreign).rfind("Pump: file of another user: ", 0), 0u);
    }
}

TEST_F(ChannelFileTest, SlaveProcessRefusesAnEmptyChannelFile)
{
    const std::string name = basename();
    // The Slave peer opens the two files a Master would have made; the empty m2s file is refused
    // with the opener's size message, printed after the vrpc-peer prefix, and exit status 2.
    makeFile(name + "_m2s", 0);
    makeFile(name + "_s2m", 150568632);
    PeerProcess slave({"slave", name, "echo"});
    EXPECT_EQ(slave.readRest(), "vrpc-peer: Pump: size mismatch\n");
    EXPECT_EQ(slave.wait(), 2);
}

}  // namespace
