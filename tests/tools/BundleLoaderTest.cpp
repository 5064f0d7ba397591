// Loading a plug-in bundle's binary as a host does (by its Info.plist or by
// the OpenFX layout), and the errors that name what is missing.

#include "tools/host-support/BundleLoader.h"

#include "tests/support/ScopedTestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

// The folder name ends in ".ofx.bundle", which the OpenFX layout requires: the test at the end
// refuses the same layout in a folder named "Effect.bundle".
constexpr const char* kBundle = "Effect.ofx.bundle";

// Wraps the given key and value elements, inserted as they are, in a minimal XML property list, so
// callers pass text that is already XML.
std::string infoPlist(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries
        + "</dict></plist>\n";
}

// Builds the bundle's pieces in a folder, one at a time.
struct BundleMaker {
    // The test's scratch folder. Every path below is built under it, so an expected message can
    // name it as "<root>".
    std::string root;

    std::string bundle() const { return root + "/" + kBundle; }
    // Creates Contents and the platform folder in one call, so a case that calls it has both. The
    // NoContents case skips it, which leaves the bundle folder empty.
    void contents() const { fs::create_directories(bundle() + "/Contents/Linux-x86-64"); }
    // The stream is a temporary, so the file is written and closed by the end of the statement. It
    // needs contents() first: without the Contents folder the open fails and, since ofstream does
    // not throw, nothing is written.
    void plist(const std::string& text) const { std::ofstream(bundle() + "/Contents/Info.plist") << text; }
    // Names "Effect.ofx", the same file name binary() returns. Finding the binary through the
    // Info.plist and finding it by the folder name therefore lead to the same path.
    void namedExecutable() const { plist(infoPlist("<key>CFBundleExecutable</key><string>Effect.ofx</string>")); }
    std::string binary() const { return bundle() + "/Contents/Linux-x86-64/Effect.ofx"; }
    // Copies the module whose path the HOST_SUPPORT_TEST_MODULE macro gives into the binary's
    // place. copy_file throws if the target already exists, so each bundle gets it once.
    void module() const { fs::copy_file(HOST_SUPPORT_TEST_MODULE, binary()); }
};

// One malformed bundle: make builds on top of an empty bundle folder, error is the expected start
// of the message, and layout chooses which lookup the constructor is given.
struct BrokenBundleCase {
    const char* name;
    std::function<void(const BundleMaker&)> make;
    const char* error;  // relative to the test's folder: "<root>" stands for it
    LoadedBundle::Layout layout = LoadedBundle::Layout::InfoPlist;
};

// Lets gtest print a case by its name in failure output rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const BrokenBundleCase& testCase)
{
    return out << testCase.name;
}

class BrokenBundle : public ::testing::TestWithParam<BrokenBundleCase> {};

// Each case starts from an empty bundle folder and applies its make step. Building the bundle must
// then throw LoadedBundle::Error with the expected message.
TEST_P(BrokenBundle, IsRefusedNamingTheMissingPiece)
{
    ScopedTestEnvironment environment;
    const BundleMaker maker {environment.root()};
    // The bundle folder itself always exists, so each case is refused for what its make step
    // leaves out.
    fs::create_directories(maker.bundle());
    GetParam().make(maker);

    // Puts the real folder in place of every "<root>"; 6 is the length of "<root>". With root R,
    // "no bundle at <root>/Effect.ofx.bundle" becomes "no bundle at R/Effect.ofx.bundle".
    std::string expected = GetParam().error;
    for (auto at = expected.find("<root>"); at != std::string::npos; at = expected.find("<root>"))
        expected.replace(at, 6, environment.root());
    try {
        // If the constructor returns at all the case has failed; the message shows which binary it
        // settled on.
        LoadedBundle bundle(maker.bundle(), GetParam().layout);
        FAIL() << "loaded " << bundle.binaryPath();
    } catch (const LoadedBundle::Error& error) {
        // Only the start of the message is compared: the "cannot load ...: " cases end in text
        // this test does not fix.
        EXPECT_THAT(error.what(), ::testing::StartsWith(expected));
    }
}

// The last argument names each generated test after its case, for example a name ending in
// "/NoInfoPlist".
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBundle,
    ::testing::Values(
        BrokenBundleCase {"NoContents", [](const BundleMaker&) {},
                          "no bundle at <root>/Effect.ofx.bundle: it has no Contents folder"},
        BrokenBundleCase {"NoInfoPlist", [](const BundleMaker& maker) { maker.contents(); },
                          "<root>/Effect.ofx.bundle/Contents/Info.plist is missing or not a property list"},
        BrokenBundleCase {"InfoPlistNotXml",
                          [](const BundleMaker& maker) {
                              maker.contents();
                              // A file that exists but is not XML gets the same message as a
                              // missing Info.plist.
                              maker.plist("CFBundleExecutable = Effect.ofx");
                          },
                          "<root>/Effect.ofx.bundle/Contents/Info.plist is missing or not a property list"},
        BrokenBundleCase {"NoExecutableNamed",
                          [](const BundleMaker& maker) {
                              maker.contents();
                              // A well-formed property list whose only key is CFBundleVersion.
                              maker.plist(infoPlist("<key>CFBundleVersion</key><string>1</string>"));
                          },
                          "<root>/Effect.ofx.bundle/Contents/Info.plist names no CFBundleExecutable"},
        BrokenBundleCase {
            "NoBinary",
            [](const BundleMaker& maker) {
                maker.contents();
                // The executable is named but no file is placed at binary().
                maker.namedExecutable();
            },
            "the bundle's binary <root>/Effect.ofx.bundle/Contents/Linux-x86-64/Effect.ofx is missing"},
        BrokenBundleCase {"BinaryNotLoadable",
                          [](const BundleMaker& maker) {
                              maker.contents();
                              maker.namedExecutable();
                              // A file is present at the binary's path but is only text, so the
                              // failure comes from loading it, not from a missing file as in
                              // NoBinary.
                              std::ofstream(maker.binary()) << "not a shared object";
                          },
                          "cannot load <root>/Effect.ofx.bundle/Contents/Linux-x86-64/Effect.ofx: "},
        BrokenBundleCase {"OpenFxNoBinary", [](const BundleMaker& maker) { maker.contents(); },
                          "<root>/Effect.ofx.bundle is not an OpenFX bundle: "
                          "<root>/Effect.ofx.bundle/Contents/Linux-x86-64/Effect.ofx is missing",
                          LoadedBundle::Layout::OpenFx},
        BrokenBundleCase {"OpenFxBinaryNotLoadable",
                          [](const BundleMaker& maker) {
                              // The OpenFX layout reads no Info.plist, so only the binary named
                              // after the folder is checked.
                              maker.contents();
                              std::ofstream(maker.binary()) << "not a shared object";
                          },
                          "cannot load <root>/Effect.ofx.bundle/Contents/Linux-x86-64/Effect.ofx: ",
                          LoadedBundle::Layout::OpenFx}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadedBundle, FindsTheExportedFunctionsAndNamesAMissingOne)
{
    ScopedTestEnvironment environment;
    const BundleMaker maker {environment.root()};
    maker.contents();
    maker.namedExecutable();
    // contents() must come before module(), because copy_file needs the platform folder to exist.
    maker.module();

    // Built without a layout argument; the Info.plist written above names the binary.
    const LoadedBundle bundle(maker.bundle());
    EXPECT_EQ(bundle.binaryPath(), maker.binary());
    // function<int()> looks up the export and gives it back as a callable of that signature. The
    // test module's export answers 42.
    EXPECT_EQ(bundle.function<int()>("hostSupportTestAnswer")(), 42);
    try {
        // A failed lookup throws, and the exact message names both the binary and the symbol.
        bundle.symbol("OfxGetPlugin");
        FAIL() << "found a symbol the module does not export";
    } catch (const LoadedBundle::Error& error) {
        EXPECT_EQ(std::string(error.what()), maker.binary() + " does not export OfxGetPlugin");
    }
}

// An OpenFX bundle's binary is named after its folder: no Info.plist is read,
// and a folder without the OpenFX extension is refused.
TEST(LoadedBundle, FindsAnOpenFxBinaryByTheFolderName)
{
    ScopedTestEnvironment environment;
    const BundleMaker maker {environment.root()};
    maker.contents();
    // No namedExecutable() here, so the bundle has no Info.plist at all.
    maker.module();

    const LoadedBundle bundle(maker.bundle(), LoadedBundle::Layout::OpenFx);
    EXPECT_EQ(bundle.binaryPath(), maker.binary());
    EXPECT_EQ(bundle.function<int()>("hostSupportTestAnswer")(), 42);
    // A trailing slash still gives the same binary path, so the empty last path component is not
    // taken as the folder name.
    EXPECT_EQ(LoadedBundle(maker.bundle() + "/", LoadedBundle::Layout::OpenFx).binaryPath(), maker.binary());

    const std::string plain = environment.root() + "/Effect.bundle";
    // The same Contents layout is built under a name without ".ofx.bundle". No binary is placed
    // there, and the message is about the name.
    fs::create_directories(plain + "/Contents/Linux-x86-64");
    try {
        LoadedBundle refused(plain, LoadedBundle::Layout::OpenFx);
        FAIL() << "loaded " << refused.binaryPath();
    } catch (const LoadedBundle::Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  plain + " is not an OpenFX bundle (its name does not end in .ofx.bundle)");
    }
}

}  // namespace
}  // namespace Pentimor::Test
