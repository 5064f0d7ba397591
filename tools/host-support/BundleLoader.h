#pragma once

#include <stdexcept>
#include <string>

namespace Pentimor::HostSupport {

// A plug-in bundle's binary loaded into this process, as a host loads it.
// The binary lives in <bundle>/Contents/Linux-x86-64; which file it is
// depends on the bundle's layout (see Layout). The binary is unloaded when
// the object goes away.
class LoadedBundle {
public:
    // The error of a bundle that cannot be loaded; its text names the
    // missing or broken piece and its path.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class Layout {
        // The executable "CFBundleExecutable" of <bundle>/Contents/Info.plist
        // names, as an After Effects host finds it.
        InfoPlist,
        // <Name>.ofx.bundle/Contents/Linux-x86-64/<Name>.ofx, named after the
        // bundle's folder, as an OpenFX host finds it.
        OpenFx,
    };

    // Throws LoadedBundle::Error.
    explicit LoadedBundle(const std::string& bundlePath, Layout layout = Layout::InfoPlist);
    ~LoadedBundle();
    LoadedBundle(const LoadedBundle&) = delete;
    LoadedBundle& operator=(const LoadedBundle&) = delete;

    const std::string& binaryPath() const { return binaryPath_; }

    // The address of an exported symbol; throws LoadedBundle::Error naming
    // the binary and the symbol when it has none.
    void* symbol(const std::string& name) const;

    // An exported function, e.g. function<OfxGetPluginFunction>("OfxGetPlugin").
    template <typename Function>
    Function* function(const std::string& name) const
    {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    std::string binaryPath_;
    void* handle_ = nullptr;
};

}  // namespace Pentimor::HostSupport
