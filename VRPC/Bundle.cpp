#include "VRPC/Bundle.h"

#include "VRPC/ThunkLog.h"

#include <dlfcn.h>
#include <link.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <mutex>

namespace Orvel::VRPC {
namespace {

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

constexpr const char* binariesFolder = "Linux-x86-64";

// An XML property list: <plist><dict><key>K</key><string>V</string>...</dict></plist>.
// Values of other kinds (integers, booleans, arrays) are recorded without text.
std::optional<Bundle::InfoDictionary> readInfoPlist(const std::string& path)
{
    pt::ptree plist;
    try {
        pt::read_xml(path, plist);
    } catch (const pt::ptree_error&) {
        return std::nullopt;
    }
    const auto dict = plist.get_child_optional("plist.dict");
    if (!dict)
        return std::nullopt;

    Bundle::InfoDictionary info;
    const std::string* pendingKey = nullptr;
    for (const auto& [tag, element] : *dict) {
        if (tag.rfind('<', 0) == 0)  // attributes and comments
            continue;
        if (tag == "key") {
            pendingKey = &element.data();
            continue;
        }
        if (pendingKey)
            info[*pendingKey] = tag == "string" ? std::optional<std::string>(element.data()) : std::nullopt;
        pendingKey = nullptr;
    }
    return info;
}

// The file of the module (plug-in or program) that holds this code, as an
// absolute path.
std::string lookUpOwnModuleFile()
{
    Dl_info info {};
    link_map* module = nullptr;
    if (!::dladdr1(reinterpret_cast<const void*>(&lookUpOwnModuleFile), &info, reinterpret_cast<void**>(&module),
                   RTLD_DL_LINKMAP)
        || !module)
        return {};
    std::error_code error;
    // The main program's entry has no name of its own.
    if (!module->l_name || !*module->l_name) {
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        return error ? std::string() : program.string();
    }
    // A name the host gave relative to its working folder of the moment.
    const fs::path file = fs::absolute(module->l_name, error);
    return error ? std::string(module->l_name) : file.string();
}

// Looked up once, while the module loads (see below): dladdr takes the
// dynamic loader's lock, which a host holds while it unloads the plug-in and
// runs its destructors, and those join the plug-in's threads. An alert's
// product lines on such a thread (the broker's receiver) would wait for that
// lock while the unload waits for the thread.
const std::string& ownModuleFile()
{
    static const std::string file = lookUpOwnModuleFile();
    return file;
}

// Runs while the module loads: at dlopen, on the loading thread, which already
// holds the loader's lock (dladdr takes it again), or before a program's main.
__attribute__((constructor)) void learnOwnModuleFileAtLoad()
{
    ownModuleFile();
}

std::mutex selfBundleMutex;
std::string& selfBundleOverride()
{
    static std::string path;
    return path;
}

std::string selfBundleOverridePath()
{
    std::lock_guard<std::mutex> lock(selfBundleMutex);
    return selfBundleOverride();
}

}  // namespace

Bundle::Bundle(std::string path)
    : path_(std::move(path))
    , info_(readInfoPlist(contentsPath() + "/Info.plist"))
{
}

std::optional<Bundle> Bundle::open(const std::string& bundlePath)
{
    std::error_code error;
    if (bundlePath.empty() || !fs::is_directory(bundlePath + "/Contents", error))
        return std::nullopt;
    return Bundle(fs::path(bundlePath).lexically_normal().string());
}

std::optional<Bundle> Bundle::containing(const std::string& filePath)
{
    std::error_code error;
    const fs::path file = fs::weakly_canonical(filePath, error);
    if (error)
        return std::nullopt;
    for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "Contents")
            return open(folder.parent_path().string());
    }
    return std::nullopt;
}

std::string Bundle::contentsPath() const
{
    return path_ + "/Contents";
}
std::string Bundle::resourcesPath() const
{
    return contentsPath() + "/Resources";
}
std::string Bundle::binariesPath() const
{
    return contentsPath() + "/" + binariesFolder;
}

std::string Bundle::executablePath() const
{
    if (info_) {
        const auto executable = info_->find("CFBundleExecutable");
        if (executable != info_->end() && executable->second && !executable->second->empty())
            return binariesPath() + "/" + *executable->second;
    }
    return binariesPath() + "/" + fs::path(path_).stem().string();
}

std::optional<Bundle> SelfBundle()
{
    const std::string overridePath = selfBundleOverridePath();
    std::optional<Bundle> bundle = overridePath.empty() ? Bundle::containing(ownModuleFile())
                                                        : Bundle::open(overridePath);
    const std::string identifier = bundleInfoString(bundle, "CFBundleIdentifier");
    thunkLogDebug("SelfBundle() : bundle_id = %s\n", identifier.c_str());
    return bundle;
}

void setSelfBundlePathForTesting(const std::string& bundlePath)
{
    std::lock_guard<std::mutex> lock(selfBundleMutex);
    selfBundleOverride() = bundlePath;
}

std::string bundleInfoString(const std::optional<Bundle>& bundle, const std::string& key)
{
    if (!bundle)
        return "[no bundle]";
    if (!bundle->info())
        return "[no info]";
    const auto entry = bundle->info()->find(key);
    if (entry == bundle->info()->end())
        return "[No value for " + key + "]";
    return entry->second ? *entry->second : std::string("[not a string]");
}

std::string productHeader()
{
    const std::optional<Bundle> bundle = SelfBundle();
    return "[M] Product: \t" + bundleInfoString(bundle, "CFBundleExecutable") + "\nVersion: \t\t"
        + bundleInfoString(bundle, "CFBundleVersion") + "\n";
}

}  // namespace Orvel::VRPC
