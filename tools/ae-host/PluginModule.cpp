/*
 * Loads an effect bundle: it reads CFBundleExecutable from Contents/Info.plist, opens that binary
 * in Contents/Linux-x86-64 with dlopen and resolves EntryPointFunc. Each failure throws
 * std::runtime_error.
 */
#include "PluginModule.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace {

// The string that follows <key>name</key> in the plist's dictionary.
std::string infoString(const std::string& plistPath, const std::string& name)
{
    // The plist is parsed as XML, and a parse failure becomes runtime_error.
    boost::property_tree::ptree plist;
    try {
        boost::property_tree::read_xml(plistPath, plist);
    } catch (const boost::property_tree::ptree_error&) {
        throw std::runtime_error("not a plug-in bundle: " + plistPath + " cannot be read");
    }
    // A plist without a top-level dict yields an empty string.
    const auto dict = plist.get_child_optional("plist.dict");
    if (!dict)
        return {};
    // found marks that the previous child was the wanted key; the next child is used only if it is
    // a string, so <key>X</key><true/> gives an empty string.
    bool found = false;
    for (const auto& item : *dict) {
        if (found)
            return item.first == "string" ? item.second.data() : std::string();
        found = item.first == "key" && item.second.data() == name;
    }
    return {};
}

}  // namespace

PluginModule::PluginModule(const std::string& bundlePath)
{
    const std::string plist = bundlePath + "/Contents/Info.plist";
    if (!std::filesystem::is_regular_file(plist))
        throw std::runtime_error("not a plug-in bundle: " + plist + " is missing");
    const std::string executable = infoString(plist, "CFBundleExecutable");
    if (executable.empty())
        throw std::runtime_error("not a plug-in bundle: " + plist + " names no CFBundleExecutable");
    const std::string binary = bundlePath + "/Contents/Linux-x86-64/" + executable;
    if (!std::filesystem::is_regular_file(binary))
        throw std::runtime_error("not a plug-in bundle: its binary " + binary + " is missing");
    // RTLD_NOW resolves every symbol at load, so unresolved ones fail here; RTLD_LOCAL keeps the
    // plug-in's symbols from other loaded libraries.
    handle_ = dlopen(binary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw std::runtime_error("cannot load " + binary + ": " + dlerror());
    entry_ = reinterpret_cast<PF_EntryPointFunc>(dlsym(handle_, "EntryPointFunc"));
    if (!entry_) {
        // The destructor does not run when the constructor throws, so the library is closed here.
        dlclose(handle_);
        throw std::runtime_error("not an effect plug-in: " + binary + " has no EntryPointFunc");
    }
}

PluginModule::~PluginModule()
{
    // handle_ is non-null here, because construction throws otherwise.
    dlclose(handle_);
}
