#pragma once

#include "HostEffect.h"
#include "ImageBuffer.h"

#include "tools/host-support/BundleLoader.h"

#include "hostapi/ofx/OfxCore.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Pentimor::OfxTestHost {

// The host itself as a plug-in sees it: its property set, and the suites it
// answers (every one of the seven at version 1, except those refused by name).
class HostDescription : public HostPropertySet {
public:
    explicit HostDescription(std::set<std::string> refusedSuites);
    OfxHost* host() { return &host_; }

private:
    static const void* fetchSuite(OfxPropertySetHandle host, const char* name, int version);

    std::set<std::string> refusedSuites_;
    OfxHost host_;
};

// One frame to render: its time, the source and output images, the window
// and the render scale (the images are that share of the full resolution).
struct RenderJob {
    OfxTime time = 0.0;
    std::shared_ptr<ImageBuffer> source;
    std::shared_ptr<ImageBuffer> output;
    OfxRectI window {};
    OfxPointD renderScale {1.0, 1.0};
};

// Where the host behaves like one or another kind of real host.
struct HostBehaviour {
    // Every value and property the plug-in sets on a parameter of the
    // instance is reported back to it in a batch of its own (begin, instance
    // changed, end, with the reason "OfxChangePluginEdited"), inside the
    // plug-in's call that set it, as hosts built on the standard's host
    // library do.
    bool reportPluginEdits = true;
    // The plug-in is entered through OfxGetPlugin alone, as by a host that
    // read the binary's plug-ins from its cache instead of asking
    // OfxGetNumberOfPlugins.
    bool cachedScan = false;
    // Once this holds, the image effect suite's abort asks the plug-in to
    // give up the renders under way (a person stopped the host).
    std::function<bool()> aborted = {};
    // The session's start is preceded by a scan, as hosts built on the
    // standard's host library scan a plug-in: load, describe and describe in
    // the filter context, then unload when all of them succeeded. The start
    // then loads the plug-in again for its instance, whatever the scan gave.
    bool scanFirst = false;
};

// An action the plug-in answered, in order.
struct ActionRecord {
    std::string action;
    OfxStatus status;
};

// A host session with one OpenFX plug-in: the bundle is loaded, the plug-in
// record checked (image effect API, version 1) and given the host; then the
// actions run in the host's order. Whatever was started is ended when the
// session goes: the instance destroyed, the plug-in unloaded, the binary closed.
class HostSession {
public:
    // Throws std::runtime_error for a bundle that cannot be loaded or a
    // plug-in of another API or version.
    explicit HostSession(const std::string& bundlePath, std::set<std::string> refusedSuites = {},
                         HostBehaviour behaviour = {});
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    const OfxPlugin& plugin() const { return *plugin_; }

    OfxStatus load();
    OfxStatus describe();
    OfxStatus describeInContext();
    OfxStatus createInstance();
    OfxStatus destroyInstance();
    OfxStatus unload();
    // Closes the binary (dlclose).
    void close();

    // Load, describe, describe in the filter context and create the instance
    // (after the scan, when the behaviour asks for one); the first status
    // that is not 0 (with its action), or 0.
    OfxStatus start(std::string* failedAction = nullptr);

    // Any action with an empty argument set on the instance (or no handle).
    OfxStatus runAction(const std::string& action, bool onInstance = true);

    // A user edit: the value is set, then the plug-in hears of it in a batch
    // (begin, instance changed of the parameter, end), at time `time`. The
    // first status that is not 0, or 0.
    OfxStatus edit(const std::string& name, const std::vector<double>& value, OfxTime time = 0.0);
    // The same for a push button, which has no value.
    OfxStatus press(const std::string& name, OfxTime time = 0.0);
    // One instance-changed action outside a batch, with any reason.
    OfxStatus instanceChanged(const std::string& name, const std::string& reason, OfxTime time = 0.0);
    // Begin and end of a batch alone.
    OfxStatus beginInstanceChanged(const std::string& reason);
    OfxStatus endInstanceChanged(const std::string& reason);

    // Chooses the option of the preset selector "P_27" by its text, in any
    // case; false when there is no such option. The status of the edit goes to `status`.
    bool choosePreset(const std::string& presetName, OfxStatus& status);

    // One render; safe to call from several threads with different times.
    OfxStatus render(const RenderJob& job);
    // While set, the image effect suite's abort asks the plug-in to give up
    // its renders (as once the behaviour's `aborted` holds): the host has no
    // use for those under way any more.
    void setRendersAborted(bool aborted) { rendersAborted_ = aborted; }

    HostEffect& descriptor() { return descriptor_; }
    HostEffect* contextDescriptor() { return context_.get(); }
    HostEffect* instance() { return instance_.get(); }
    int liveImages() const;
    std::vector<ActionRecord> actions() const;

private:
    OfxStatus call(const std::string& action, HostEffect* effect, HostPropertySet* inArgs);
    // See HostBehaviour::scanFirst.
    void scan();
    // The batch that tells the plug-in of its own edit of a parameter.
    void reportPluginEdit(const std::string& name);
    std::shared_ptr<ImageBuffer> image(const char* clip, OfxTime time);

    HostDescription host_;
    HostBehaviour behaviour_;
    std::atomic<bool> rendersAborted_ {false};
    std::unique_ptr<HostSupport::LoadedBundle> bundle_;
    OfxPlugin* plugin_ = nullptr;
    HostEffect descriptor_;
    std::unique_ptr<HostEffect> context_;
    std::unique_ptr<HostEffect> instance_;
    bool loaded_ = false;

    mutable std::mutex mutex_;
    std::vector<ActionRecord> actions_;
    std::map<OfxTime, RenderJob> jobs_;
};

}  // namespace Pentimor::OfxTestHost
