#pragma once

#include "hostapi/ae/Effect.h"

#include <string>

// An effect plug-in bundle loaded with dlopen: the binary Contents/Info.plist
// names in Contents/Linux-x86-64/, and its EntryPointFunc. Closed with the object.
class PluginModule {
public:
    // Throws std::runtime_error naming what is missing: the bundle's
    // Info.plist, its binary, a binary that does not load, or the entry point.
    explicit PluginModule(const std::string& bundlePath);
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    PF_EntryPointFunc entry() const { return entry_; }

private:
    void* handle_ = nullptr;
    PF_EntryPointFunc entry_ = nullptr;
};
