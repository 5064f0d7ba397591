#include "tools/host-support/BundleLoader.h"

#include "VRPC/Bundle.h"

#include <dlfcn.h>

#include <filesystem>
#include <optional>

namespace {

constexpr const char* kExecutableKey = "CFBundleExecutable";

std::string dynamicLoaderError()
{
    const char* text = ::dlerror();
    return text ? text : "unknown error";
}

// The binary the bundle's information names; throws naming what is missing.
std::string bundleBinary(const std::string& bundlePath)
{
    const std::optional<Orvel::VRPC::Bundle> bundle = Orvel::VRPC::Bundle::open(bundlePath);
    if (!bundle)
        throw LoadedBundle::Error("no bundle at " + bundlePath + ": it has no Contents folder");
    const std::string plist = bundle->contentsPath() + "/Info.plist";
    if (!bundle->info())
        throw LoadedBundle::Error(plist + " is missing or not a property list");
    const auto executable = bundle->info()->find(kExecutableKey);
    if (executable == bundle->info()->end() || !executable->second || executable->second->empty())
        throw LoadedBundle::Error(plist + " names no " + kExecutableKey);
    const std::string binary = bundle->binariesPath() + "/" + *executable->second;
    std::error_code error;
    if (!std::filesystem::is_regular_file(binary, error))
        throw LoadedBundle::Error("the bundle's binary " + binary + " is missing");
    return binary;
}

}  // namespace

LoadedBundle::LoadedBundle(const std::string& bundlePath)
    : binaryPath_(bundleBinary(bundlePath))
    , handle_(::dlopen(binaryPath_.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_)
        throw Error("cannot load " + binaryPath_ + ": " + dynamicLoaderError());
}

LoadedBundle::~LoadedBundle() { ::dlclose(handle_); }

void* LoadedBundle::symbol(const std::string& name) const
{
    ::dlerror();
    void* address = ::dlsym(handle_, name.c_str());
    if (!address)
        throw Error(binaryPath_ + " exports no symbol " + name);
    return address;
}
