/*
 * Finds and loads the binary of a plug-in bundle in one of two layouts. InfoPlist reads the
 * executable's name from the bundle's Info.plist through the Bundle class, and OpenFx derives the
 * name from the folder. The constructor then opens the binary with dlopen, and symbol resolves its
 * exports. Every failure throws LoadedBundle::Error with the path involved.
 */
#include "tools/host-support/BundleLoader.h"

#include "VRPC/Bundle.h"

#include <dlfcn.h>

#include <filesystem>
#include <optional>

namespace Pentimor::HostSupport {

namespace {

constexpr const char* kExecutableKey = "CFBundleExecutable";
constexpr const char* kOpenFxExtension = ".ofx.bundle";

// dlerror returns null when no error is recorded, hence the fallback.
std::string dynamicLoaderError()
{
    const char* text = ::dlerror();
    return text ? text : "unknown error";
}

// The error_code overload makes an unreadable path false instead of throwing.
bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The binary the bundle's information names; throws naming what is missing.
std::string infoPlistBinary(const std::string& bundlePath)
{
    const std::optional<Orvel::VRPC::Bundle> bundle = Orvel::VRPC::Bundle::open(bundlePath);
    if (!bundle)
        throw LoadedBundle::Error("no bundle at " + bundlePath + ": it has no Contents folder");
    const std::string plist = bundle->contentsPath() + "/Info.plist";
    if (!bundle->info())
        throw LoadedBundle::Error(plist + " is missing or not a property list");
    const auto executable = bundle->info()->find(kExecutableKey);
    // An absent, null or empty executable entry all count as naming none.
    if (executable == bundle->info()->end() || !executable->second || executable->second->empty())
        throw LoadedBundle::Error(plist + " names no " + kExecutableKey);
    const std::string binary = bundle->binariesPath() + "/" + *executable->second;
    if (!isRegularFile(binary))
        throw LoadedBundle::Error("the bundle's binary " + binary + " is missing");
    return binary;
}

// The binary named after the bundle's folder; throws for a folder without the
// OpenFX extension or without that binary.
std::string openFxBinary(const std::string& bundlePath)
{
    std::filesystem::path folder(bundlePath);
    // A trailing slash, as in "Blur.ofx.bundle/", leaves an empty filename, so the parent path is
    // used.
    if (folder.filename().empty())
        folder = folder.parent_path();
    const std::string folderName = folder.filename().string();
    const std::string extension = kOpenFxExtension;
    // The name must be longer than the extension, so a folder named just ".ofx.bundle" is
    // rejected.
    if (folderName.size() <= extension.size()
        || folderName.compare(folderName.size() - extension.size(), extension.size(), extension) != 0)
        throw LoadedBundle::Error(bundlePath + " is not an OpenFX bundle (its name does not end in " + extension
                                  + ")");
    const std::string name = folderName.substr(0, folderName.size() - extension.size());
    // For example, Blur.ofx.bundle gives Blur.ofx.bundle/Contents/Linux-x86-64/Blur.ofx.
    const std::string binary = (folder / "Contents" / "Linux-x86-64" / (name + ".ofx")).string();
    if (!isRegularFile(binary))
        throw LoadedBundle::Error(bundlePath + " is not an OpenFX bundle: " + binary + " is missing");
    return binary;
}

std::string bundleBinary(const std::string& bundlePath, LoadedBundle::Layout layout)
{
    return layout == LoadedBundle::Layout::OpenFx ? openFxBinary(bundlePath) : infoPlistBinary(bundlePath);
}

}  // namespace

// binaryPath_ is declared before handle_, so it is initialized first and dlopen can use it;
// swapping the members would break that.
LoadedBundle::LoadedBundle(const std::string& bundlePath, Layout layout)
    : binaryPath_(bundleBinary(bundlePath, layout))
    , handle_(::dlopen(binaryPath_.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_)
        throw Error("cannot load " + binaryPath_ + ": " + dynamicLoaderError());
}

LoadedBundle::~LoadedBundle()
{
    ::dlclose(handle_);
}

void* LoadedBundle::symbol(const std::string& name) const
{
    ::dlerror();
    void* address = ::dlsym(handle_, name.c_str());
    // A null address counts as not exported.
    if (!address)
        throw Error(binaryPath_ + " does not export " + name);
    return address;
}

}  // namespace Pentimor::HostSupport
