/*
 * Runs a tool as a separate process for each row of a table of command lines, checking its exit
 * status, first line of output and output folder. runCommandTable appends to the caller's rows the
 * ones sharedCases builds for every picture-writing tool, among them the damaged inputs from
 * damagedPictures. It runs each row on a freshly emptied output folder, with that row's own
 * prepare and verify steps and environment variables. channelFolderRefusalCases builds extra rows
 * a caller may pass in. A victim file beside the folder is written first and must still hold its
 * bytes once every row has run.
 */
#include "ToolCommandTable.h"

#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedVariables.h"
#include "tests/tools/TestPictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

// Returns the first line of text that begins with start, or an empty string when none does; that
// empty line then passes only a case whose expected first line is empty.
std::string firstLineStartingWith(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 can only match at the start, so this is a prefix test.
        if (line.rfind(start, 0) == 0)
            return line;
    }
    return "";
}

// `first` followed by `then`.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The patterned picture in a file format Qt writes.
QByteArray encodedPicture(const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    patternedPicture().save(&buffer, format);
    return bytes;
}

// A grey TIFF of 16 x 16 pixels in one strip, its directory before the
// pixels, with only `keptBytes` of the strip's 256 bytes.
QByteArray tiffWithAShortStrip(int keptBytes)
{
    struct Entry {
        std::uint16_t tag;
        std::uint16_t type;  // 3: 16 bits, 4: 32 bits
        std::uint32_t value;
    };
    constexpr std::uint32_t kSide = 16;
    constexpr std::uint32_t kEntries = 9;
    // The pixels begin after 8 header bytes, the 2-byte entry count, 12 bytes per entry and the
    // 4-byte offset of the next directory: 8 + 2 + 108 + 4 = 122.
    constexpr std::uint32_t kPixelsAt = 8 + 2 + 12 * kEntries + 4;
    const Entry entries[kEntries] = {{256, 3, kSide}, {257, 3, kSide}, {258, 3, 8},
                                     {259, 3, 1},     {262, 3, 1},     {273, 4, kPixelsAt},
                                     {277, 3, 1},     {278, 3, kSide}, {279, 4, kSide * kSide}};
    // Little-endian TIFF header, so put writes every value least significant byte first to match.
    QByteArray bytes("II*\0", 4);
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int index = 0; index < size; ++index)
            bytes.append(char((value >> (8 * index)) & 0xFF));
    };
    put(8, 4);
    put(kEntries, 2);
    for (const Entry& entry : entries) {
        put(entry.tag, 2);
        put(entry.type, 2);
        // Each entry holds a count of one, so its value fits inside the entry itself.
        put(1, 4);
        put(entry.value, 4);
    }
    // No further directory follows; the strip's bytes start right here, at kPixelsAt.
    put(0, 4);
    // With keptBytes below 256 the strip ends short of the 256 bytes its byte count claims; 100
    // keeps fewer than half.
    for (int index = 0; index < keptBytes; ++index)
        bytes.append(char(index));
    return bytes;
}

struct DamagedPicture {
    std::string name;
    QByteArray bytes;
    std::string reason;
};

// Pictures that cannot be read, and pictures whose data ends early or is
// damaged, each with the reason the tools give.
std::vector<DamagedPicture> damagedPictures()
{
    // Each damaged file is cut or altered from a complete encoding: keeping 200 bytes of the JPEG,
    // 20 of the PNG or half the TIFF ends inside the header, while half a JPEG or PNG ends inside
    // the data.
    const QByteArray jpeg = encodedPicture("JPEG");
    const QByteArray png = encodedPicture("PNG");
    const QByteArray tiff = encodedPicture("TIFF");
    const std::string header = "its header is damaged or incomplete";
    const std::string data = "its data is damaged or ends early";
    return {
        {"header.jpg", jpeg.left(200), header},
        {"header.png", png.left(20), header},
        {"directory-cut.tif", tiff.left(tiff.size() / 2), header},
        {"cut.jpg", jpeg.left(jpeg.size() / 2), data + " (Premature end of JPEG file)"},
        {"claims.jpg", jpegClaiming(jpeg, 6000, 6000),
         data + " (Corrupt JPEG data: premature end of data segment)"},
        {"cut.png", png.left(png.size() / 2), "Unable to read image data"},
        {"strip-cut.tif", tiffWithAShortStrip(100), "Unable to read image data"},
    };
}

mode_t permissions(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    // Keeps the permission, set-id and sticky bits and drops the file type; a failed stat fails
    // the test rather than passing silently with zero bits.
    return status.st_mode & 07777;
}

// The rows every tool that writes pictures shares; `victim` is the file the
// planted links point to.
std::vector<CommandCase> sharedCases(const std::string& toolName, ScopedTestEnvironment& environment,
                                     const PictureRun& run, const std::string& victim)
{
    const std::string out = environment.path("out/out.png");
    const std::string folder = environment.path("out");
    const std::vector<std::string> planted = {".out.png.partial-1.png", ".out.png.partial.png"};
    // The last input is the picture read; the arguments before it are kept so that each damaged
    // picture can take its place.
    const std::string in = run.inputs.back();
    const std::vector<std::string> beforeInput(run.inputs.begin(), run.inputs.end() - 1);
    const std::string sameFile = toolName + ": the output ";
    // 251 n's plus .png make 255 bytes, the longest name that must succeed; one byte more must
    // fail with File name too long.
    const std::string longest = folder + "/" + std::string(251, 'n') + ".png";
    const std::string tooLong = folder + "/" + std::string(252, 'n') + ".png";
    // The umask can only be read by setting it, so it is set to 0 and restored at once with the
    // value returned.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    // A foreign owner only a process of the super-user may give and keep.
    const bool mayChangeOwner = ::geteuid() == 0;
    constexpr uid_t kForeignOwner = 65534;
    std::vector<CommandCase> cases = {
        {joined(run.inputs, {out, "-h"}), 0, "usage: " + toolName},
        {{"--version"}, 0, toolName + " (Pentimor Video) 1.2.88"},
        {joined({"--frobnicate"}, joined(run.inputs, {out})), 2, toolName + ": unknown option --frobnicate"},
        {joined(run.inputs, {"/dev/null"}), 0, run.printed("/dev/null")},
        {joined(run.inputs, {"/dev/full"}), 1, toolName + ": cannot write /dev/full: No space left on device"},
        {joined(run.inputs, {folder}), 1, toolName + ": cannot write " + folder + ": Is a directory"},
        {joined(run.inputs, {out}),
         0,
         run.printed(out),
         {planted[0], planted[1], "out.png"},
         [=] {
             // Symbolic links with the names of temporary files are planted, all pointing at the
             // victim; the case expects them to remain beside out.png, and runCommandTable checks
             // the victim after all rows.
             for (const std::string& name : planted)
                 fs::create_symlink(victim, folder + "/" + name);
         },
         [=] { EXPECT_EQ(permissions(out), 0666 & ~umask); }},
        {joined(run.inputs, {in}), 2, sameFile + in + " is the input " + in},
        {joined(run.inputs, {(fs::path(in).parent_path() / "." / fs::path(in).filename()).string()}), 2,
         sameFile + (fs::path(in).parent_path() / "." / fs::path(in).filename()).string() + " is the input " + in},
        {joined(run.inputs, {folder + "/link.png"}),
         2,
         sameFile + folder + "/link.png is the input " + in,
         {"link.png"},
         [=] { fs::create_symlink(in, folder + "/link.png"); }},
        {joined(run.inputs, {folder + "/hard.png"}),
         2,
         sameFile + folder + "/hard.png is the input " + in,
         {"hard.png"},
         [=] { fs::create_hard_link(in, folder + "/hard.png"); }},
        {joined(run.inputs, {longest}), 0, run.printed(longest), {fs::path(longest).filename().string()}},
        {joined(run.inputs, {tooLong}), 1, toolName + ": cannot write " + tooLong + ": File name too long"},
        {joined(run.inputs, {"/proc/out.png"}), 1, toolName + ": cannot write /proc/out.png: "},
        {joined(run.inputs, {out}),
         0,
         run.printed(out),
         {"out.png"},
         [=] {
             // An existing output with mode 0600 and, under root, a foreign owner: after the run
             // the file must hold new bytes but keep that mode and owner.
             writeFile(out, "painted before");
             ::chmod(out.c_str(), 0600);
             if (mayChangeOwner) {
                 EXPECT_EQ(::chown(out.c_str(), kForeignOwner, kForeignOwner), 0);
             }
         },
         [=] {
             EXPECT_EQ(permissions(out), 0600u);
             struct stat status {};
             ::stat(out.c_str(), &status);
             if (mayChangeOwner) {
                 EXPECT_EQ(status.st_uid, kForeignOwner);
             }
             EXPECT_NE(readFile(out), "painted before");
         }},
    };
    // Damaged files are written under damaged/, outside the output folder, so each such case
    // expects exit 1 and an empty output folder.
    for (const DamagedPicture& damaged : damagedPictures()) {
        const std::string path = environment.path("damaged/" + damaged.name);
        writeFile(path, damaged.bytes.toStdString());
        cases.push_back(
            {joined(beforeInput, {path, out}), 1, toolName + ": cannot read " + path + ": " + damaged.reason});
    }
    return cases;
}

}  // namespace

std::vector<CommandCase> channelFolderRefusalCases(const ScopedTestEnvironment& environment, const PictureRun& run,
                                                   const std::string& before)
{
    const std::string missing = environment.path("missing/channels");
    const std::string file = environment.path("a-file");
    // Over 1,010 bytes, whatever the test folder.
    std::string tooLong = environment.path("long");
    for (int level = 0; level < 5; ++level)
        tooLong += "/" + std::string(203, 'd');
    const std::vector<std::string> arguments = joined(run.inputs, {environment.path("out/out.png")});
    const std::string parent = environment.path("missing");
    // The tool must refuse the missing folder without creating it or its parent.
    const auto notMade = [parent] { EXPECT_FALSE(fs::exists(parent)); };
    // The file is made empty before the run and must still be empty afterwards, so the tool
    // neither replaced it nor wrote into it.
    const auto makeFile = [file] { writeFile(file, ""); };
    const auto onlyTheFile = [file] { EXPECT_EQ(readFile(file), ""); };
    return {
        {arguments,
         1,
         before + "ORVEL_RPC_DIR names " + missing + ", which does not exist",
         {},
         {},
         notMade,
         {{"ORVEL_RPC_DIR", missing}}},
        {arguments,
         1,
         before + "TMPDIR names " + missing + ", which does not exist",
         {},
         {},
         notMade,
         {{"ORVEL_RPC_DIR", std::nullopt}, {"TMPDIR", missing}}},
        {arguments,
         1,
         before + "ORVEL_RPC_DIR names " + file + ", which is not a folder",
         {},
         makeFile,
         onlyTheFile,
         {{"ORVEL_RPC_DIR", file}}},
        {arguments,
         1,
         before + "ORVEL_RPC_DIR names /proc, a folder in which no files can be made: No such file or directory",
         {},
         {},
         {},
         {{"ORVEL_RPC_DIR", "/proc"}}},
        {arguments,
         1,
         before
             + "ORVEL_RPC_DIR names a folder whose name is longer than the 1010 bytes a channel-file folder "
               "may have: ",
         {},
         {},
         {},
         {{"ORVEL_RPC_DIR", tooLong}}},
    };
}

void runCommandTable(const std::string& tool, ScopedTestEnvironment& environment, const PictureRun& run,
                     const std::vector<CommandCase>& cases)
{
    // Messages start with the tool's file name, without its folder.
    const std::string toolName = fs::path(tool).filename().string();
    const std::string out = environment.path("out");
    const std::string victim = environment.path("victim");
    writeFile(victim, "precious");
    // The caller's cases run first, then the shared ones in the order sharedCases built them.
    std::vector<CommandCase> all = cases;
    for (CommandCase& shared : sharedCases(toolName, environment, run, victim))
        all.push_back(std::move(shared));
    for (const CommandCase& c : all) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        // Each case starts from an empty output folder, so outputFolder lists only what that case
        // left behind.
        fs::remove_all(out);
        fs::create_directories(out);
        // prepare runs before the case's variables are set, so it sees the test's own environment.
        if (c.prepare)
            c.prepare();
        // The variables apply only to this iteration's run and end with variables at the close of
        // the loop body.
        ScopedVariables variables;
        for (const auto& [name, value] : c.variables)
            variables.set(name, value);
        const int status = runToEnd(tool, c.arguments, environment.path("stdout.txt"),
                                    environment.path("stderr.txt"));
        const std::string output = readFile(environment.path("stdout.txt"));
        const std::string errors = readFile(environment.path("stderr.txt"));
        EXPECT_EQ(status, c.status) << errors;
        // A successful run is judged by its first standard-output line, a failed one by the first
        // standard-error line naming the tool, skipping anything printed before it.
        const std::string first = c.status == 0 ? output.substr(0, output.find('\n'))
                                                : firstLineStartingWith(errors, toolName + ":");
        // Only the expected start must match, so an empty firstLine accepts any line.
        EXPECT_EQ(first.rfind(c.firstLine, 0), 0u) << "first line: " << first << "\n" << errors;
        EXPECT_EQ(namesIn(out), c.outputFolder);
        if (c.verify)
            c.verify();
    }
    // Checked once after every case, including those that planted links to it, so the victim must
    // keep its bytes through all of them.
    EXPECT_EQ(readFile(victim), "precious");
}

}  // namespace Pentimor::Test
