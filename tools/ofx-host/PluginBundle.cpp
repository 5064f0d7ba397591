/*
 * Locates and opens the shared library inside an OpenFX bundle folder and resolves its two entry
 * points. close() releases the library and clears the pointers; it runs from the destructor and
 * from a failing constructor.
 */
#include "PluginBundle.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace OfxTestHost {
namespace {

constexpr const char* kBundleExtension = ".ofx.bundle";

}  // namespace

std::string PluginBundle::binaryPath(const std::string& bundlePath)
{
    std::filesystem::path folder(bundlePath);
    // A trailing slash leaves an empty file name, so "a/Blur.ofx.bundle/" becomes
    // "a/Blur.ofx.bundle".
    if (folder.filename().empty())
        folder = folder.parent_path();
    const std::string folderName = folder.filename().string();
    const std::string extension = kBundleExtension;
    // A folder name that is only the extension is rejected, since it leaves no plug-in name.
    if (folderName.size() <= extension.size() ||
        folderName.compare(folderName.size() - extension.size(), extension.size(), extension) != 0)
        throw std::runtime_error(bundlePath + " is not an OpenFX bundle (its name does not end in " + extension + ")");
    const std::string name = folderName.substr(0, folderName.size() - extension.size());
    // For example, "a/Blur.ofx.bundle" gives "a/Blur.ofx.bundle/Contents/Linux-x86-64/Blur.ofx".
    return (folder / "Contents" / "Linux-x86-64" / (name + ".ofx")).string();
}

PluginBundle::PluginBundle(const std::string& bundlePath)
{
    const std::string binary = binaryPath(bundlePath);
    std::error_code error;
    // The error_code form counts an unreadable path as missing instead of throwing.
    if (!std::filesystem::is_regular_file(binary, error))
        throw std::runtime_error(bundlePath + " is not an OpenFX bundle: " + binary + " is missing");
    // RTLD_NOW resolves every symbol at once, so an unresolved symbol fails here with dlerror's
    // message.
    module_ = dlopen(binary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module_)
        throw std::runtime_error("cannot open " + binary + ": " + dlerror());
    getNumberOfPlugins_ = reinterpret_cast<int (*)()>(dlsym(module_, "OfxGetNumberOfPlugins"));
    getPlugin_ = reinterpret_cast<OfxPlugin* (*)(int)>(dlsym(module_, "OfxGetPlugin"));
    const char* missing = !getNumberOfPlugins_ ? "OfxGetNumberOfPlugins" : !getPlugin_ ? "OfxGetPlugin" : nullptr;
    if (missing) {
        // The destructor does not run when the constructor throws, so the module is closed here.
        close();
        throw std::runtime_error(binary + " does not export " + missing);
    }
}

PluginBundle::~PluginBundle()
{
    close();
}

void PluginBundle::close()
{
    if (module_)
        dlclose(module_);
    // The pointers are nulled so that a later close, as in the destructor, does not dlclose again.
    module_ = nullptr;
    getNumberOfPlugins_ = nullptr;
    getPlugin_ = nullptr;
}

}  // namespace OfxTestHost
