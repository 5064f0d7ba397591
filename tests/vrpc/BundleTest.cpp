/*
 * Checks Bundle, which finds the bundle around a file or opens one by its folder, and reports its
 * executable, resources folder and Info.plist strings. Each test builds its bundles under a
 * ScopedTestEnvironment with makeBundle or writeFile; bundleInfoString answers with bracketed
 * placeholder texts instead of failing when the bundle, its info, a key or a string value is
 * missing.
 */
#include "TestFiles.h"
#include "tests/support/ScopedTestEnvironment.h"

#include "VRPC/Bundle.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvel::VRPC;
using Pentimor::Test::makeBundle;
using Pentimor::Test::plistString;
using Pentimor::Test::writeFile;

TEST(BundleTest, FileInsideABundleFindsItsBundle)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    const std::string path = makeBundle(environment.root(), "PentimorVideoAE.plugin",
                                        plistString("CFBundleExecutable", "PentimorVideoAE"));
    writeFile(path + "/Contents/Linux-x86-64/PentimorVideoAE", "");

    // The executable sits two folders below Contents, in Linux-x86-64, and the search climbs from
    // it to the bundle folder.
    const std::optional<Bundle> bundle = Bundle::containing(path + "/Contents/Linux-x86-64/PentimorVideoAE");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->path(), path);
    EXPECT_EQ(bundle->executablePath(), path + "/Contents/Linux-x86-64/PentimorVideoAE");
    EXPECT_EQ(bundle->resourcesPath(), path + "/Contents/Resources");
    // A file or folder with no bundle around it gives an empty optional, from containing and from
    // open alike.
    EXPECT_FALSE(Bundle::containing(environment.path("loose/file")));
    EXPECT_FALSE(Bundle::open(environment.path("loose")));
}

TEST(BundleTest, ExecutableDefaultsToTheBundleName)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    // Only the executable is written, no Info.plist, so info() is empty and the executable's name
    // comes from the bundle folder's name without .app.
    writeFile(environment.path("PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain"), "");
    const std::optional<Bundle> bundle = Bundle::open(environment.path("PentimorVideoMain.app"));
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->info());
    EXPECT_EQ(bundle->executablePath(),
              environment.path("PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain"));
}

TEST(BundleTest, InfoStringsAndTheirPlaceholders)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    // The plist mixes a comment and an integer value in among the strings; the spaces inside and
    // at the end of CFBundleName are kept as written.
    const std::optional<Bundle> withInfo = Bundle::open(makeBundle(
        environment.root(), "A.plugin",
        plistString("CFBundleVersion", "1.2.88") + "  <!-- a comment -->\n  <key>LSMinimumSystemVersion</key>\n"
            + "  <integer>10</integer>\n" + plistString("CFBundleName", "Pentimor  Video ")));
    // Cut-off XML gives a bundle whose info could not be read, reported as [no info].
    writeFile(environment.path("B.plugin/Contents/Info.plist"), "<plist><dict><key>");
    const std::optional<Bundle> brokenInfo = Bundle::open(environment.path("B.plugin"));

    EXPECT_EQ(bundleInfoString(withInfo, "CFBundleVersion"), "1.2.88");
    EXPECT_EQ(bundleInfoString(withInfo, "CFBundleName"), "Pentimor  Video ");
    EXPECT_EQ(bundleInfoString(withInfo, "LSMinimumSystemVersion"), "[not a string]");
    EXPECT_EQ(bundleInfoString(withInfo, "CFBundleExecutable"), "[No value for CFBundleExecutable]");
    EXPECT_EQ(bundleInfoString(brokenInfo, "CFBundleVersion"), "[no info]");
    EXPECT_EQ(bundleInfoString(std::nullopt, "CFBundleVersion"), "[no bundle]");
}

TEST(BundleTest, ProductHeaderOfAProgramOutsideABundle)
{
    // The test program is not inside a bundle, so the product and version lines both carry [no
    // bundle].
    EXPECT_EQ(productHeader(), "[M] Product: \t[no bundle]\nVersion: \t\t[no bundle]\n");
}

}  // namespace
