#pragma once

#include "hostapi/ofx/OfxCore.h"

#include <string>

namespace OfxTestHost {

// An OpenFX bundle loaded by the standard's layout:
// <Name>.ofx.bundle/Contents/Linux-x86-64/<Name>.ofx, opened with dlopen,
// with its two exports. The binary is closed (dlclose) when the object goes.
class PluginBundle {
public:
    // Throws std::runtime_error naming the missing piece: no such binary, a
    // binary that cannot be opened, a missing export.
    explicit PluginBundle(const std::string& bundlePath);
    ~PluginBundle();
    PluginBundle(const PluginBundle&) = delete;
    PluginBundle& operator=(const PluginBundle&) = delete;

    // The binary's path inside a bundle folder.
    static std::string binaryPath(const std::string& bundlePath);

    int numberOfPlugins() const { return getNumberOfPlugins_(); }
    OfxPlugin* plugin(int index) const { return getPlugin_(index); }

    // Closes the binary now (its static objects end here).
    void close();

private:
    void* module_ = nullptr;
    int (*getNumberOfPlugins_)() = nullptr;
    OfxPlugin* (*getPlugin_)(int) = nullptr;
};

}  // namespace OfxTestHost
