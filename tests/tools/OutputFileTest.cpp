// The writer every tool writes its outputs with: what it does with each kind
// of existing output, that it never writes through a name planted beside the
// output, and that no temporary file is left on any path.
#include "tools/host-support/OutputFile.h"

#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <thread>

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

// Holds a FIFO open for reading and never reads it.
class IdleReader {
public:
    // O_NONBLOCK lets opening the FIFO for reading return at once, without waiting for a writer.
    // If the open fails, fd_ is -1.
    explicit IdleReader(const std::string& fifo)
        : fd_(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~IdleReader()
    {
        // Only a descriptor that was opened is closed.
        if (fd_ >= 0)
            ::close(fd_);
    }
    IdleReader(const IdleReader&) = delete;
    IdleReader& operator=(const IdleReader&) = delete;

private:
    int fd_;
};

// Returns the message of any std::exception the action throws. "no failure" matches none of the
// expected messages, so a case that does not throw fails its check.
std::string failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

TEST(OutputFile, WritesNewAndRegularOutputsThroughATemporaryRenamedOntoThem)
{
    ScopedTestEnvironment environment;
    const std::string output = environment.path("made/for/you/out.png");
    // prepareOutput creates the three missing folders "made/for/you" before the first write.
    prepareOutput(output);
    writeOutputFile(output, "first");
    EXPECT_EQ(readFile(output), "first");
    writeOutputFile(output, "second");
    EXPECT_EQ(readFile(output), "second");
    // After two writes, only out.png is in the folder: no temporary file is left behind.
    EXPECT_EQ(namesIn(environment.path("made/for/you")), std::vector<std::string> {"out.png"});

    // An output that is a link is replaced as a name: what it points to stays.
    writeFile(environment.path("target.png"), "kept");
    fs::create_symlink(environment.path("target.png"), environment.path("link.png"));
    writeOutputFile(environment.path("link.png"), "new");
    EXPECT_FALSE(fs::is_symlink(environment.path("link.png")));
    EXPECT_EQ(readFile(environment.path("link.png")), "new");
    EXPECT_EQ(readFile(environment.path("target.png")), "kept");
}

// A neighbour who plants links at the names a writer might use beside the
// output gets nothing written through them.
TEST(OutputFile, NeverWritesThroughANamePlantedBesideTheOutput)
{
    ScopedTestEnvironment environment;
    writeFile(environment.path("victim"), "precious");
    fs::create_directories(environment.path("shared"));
    // Links to the victim are planted at several names a writer might use for a temporary file
    // beside out.png.
    for (const char* planted : {".out.png.partial.png", ".out.png", ".out.png.tmp", "out.png.partial"})
        fs::create_symlink(environment.path("victim"), environment.path("shared/") + planted);
    for (int round = 0; round < 20; ++round)
        writeOutputFile(environment.path("shared/out.png"), "painted");
    EXPECT_EQ(readFile(environment.path("victim")), "precious");
    EXPECT_EQ(readFile(environment.path("shared/out.png")), "painted");
    // Five names: the four planted links plus out.png. After 20 rounds, no temporary file is left
    // and no link was replaced.
    EXPECT_EQ(namesIn(environment.path("shared")).size(), 5u);
}

TEST(OutputFile, DevicesAndFifosAreWrittenInPlaceFoldersRefused)
{
    ScopedTestEnvironment environment;
    // /dev/null is written in place and, as checked next, stays a character device rather than
    // being replaced by a file.
    writeOutputFile("/dev/null", "anything");
    struct stat status {};
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));

    const std::string fifo = environment.path("pipe.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // The reader thread opens the FIFO for reading. A blocking open for writing waits until a
    // reader exists, so without this thread writeOutputFile would wait forever.
    std::thread reader([&] { received = readFile(fifo); });
    writeOutputFile(fifo, "through the pipe");
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    ASSERT_EQ(::stat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));

    fs::create_directories(environment.path("folder.png"));
    writeFile(environment.path("file"), "");
    struct Case {
        std::function<void()> action;
        std::string message;
    };
    const Case cases[] = {
        {[] { writeOutputFile("/dev/full", "bytes"); }, "cannot write /dev/full: No space left on device"},
        {[&] { writeOutputFile(environment.path("folder.png"), "bytes"); },
         "cannot write " + environment.path("folder.png") + ": Is a directory"},
        {[&] { prepareOutput(environment.path("folder.png")); },
         "cannot write " + environment.path("folder.png") + ": Is a directory"},
        {[&] { prepareOutput(environment.path("file/out.png")); },
         "cannot create the folder " + environment.path("file") + " for " + environment.path("file/out.png")},
        {[&] { writeOutputFile(environment.path("missing/out.png"), "bytes"); },
         "cannot write " + environment.path("missing/out.png") + ": No such file or directory"},
        {[&] { prepareOutput(environment.path("out.bmp")); }, "unknown extension '.bmp'"},
        // A stopped tool gives up a FIFO that has no reader, or no room.
        {[&] { writeOutputFile(fifo, "bytes", [] { return true; }); },
         "interrupted before " + fifo + " was written"},
        {[&] {
             const IdleReader reader(fifo);
             // The idle reader keeps the FIFO open but never drains it, so 1 << 20 bytes (1048576)
             // is more than the pipe can hold. The write has to stop when interrupted.
             writeOutputFile(fifo, QByteArray(1 << 20, 'x'), [] { return true; });
         },
         "interrupted before " + fifo + " was written"},
    };
    for (const Case& c : cases) {
        const std::string failure = failureOf(c.action);
        EXPECT_NE(failure.find(c.message), std::string::npos) << failure;
    }
    // The refused writes to folder.png left nothing inside it.
    EXPECT_EQ(namesIn(environment.path("folder.png")), std::vector<std::string> {});
    // No name starting with '.' remains at the environment's root after all the refusals.
    for (const std::string& name : namesIn(environment.root()))
        EXPECT_NE(name[0], '.') << name;
}

TEST(OutputFile, FormatFollowsTheExtensionInAnyCase)
{
    // The format comes from the last extension, in any letter case. "/dev/stdout" has no extension
    // and is treated as PNG. "b.png.bak" and ".bmp" throw invalid_argument.
    EXPECT_EQ(outputFormat("a/b.png"), PictureFormat::Png);
    EXPECT_EQ(outputFormat("b.PNG"), PictureFormat::Png);
    EXPECT_EQ(outputFormat("b.jpg"), PictureFormat::Jpeg);
    EXPECT_EQ(outputFormat("b.JPEG"), PictureFormat::Jpeg);
    EXPECT_EQ(outputFormat("b.tif"), PictureFormat::Tiff);
    EXPECT_EQ(outputFormat("b.tiff"), PictureFormat::Tiff);
    EXPECT_EQ(outputFormat("/dev/stdout"), PictureFormat::Png);
    for (const char* refused : {"b.gif", "b.png.bak", "a/.b.bmp"})
        EXPECT_THROW(outputFormat(refused), std::invalid_argument) << refused;
}

}  // namespace
}  // namespace Pentimor::Test
