/*
 * Loads one OpenFX image-effect plug-in from a bundle and drives it through its actions.
 * HostDescription is the host property set handed to setHost, and its fetchSuite gives out the
 * suites that are not refused. HostSession checks the bundle's first plug-in and then runs load,
 * describe, describe-in-context (filter) and create-instance in that order; after that it can send
 * instance changes, edits, presets and renders. Every action passes through call, which records
 * the action's name and status. Renders are registered by time in jobs_, so that the clips' image
 * sources can look up the buffers while the plug-in renders.
 */
#include "HostSession.h"

#include "ImageEffectSuite.h"
#include "OtherSuites.h"
#include "ParameterSuite.h"
#include "PropertySuite.h"

#include "tools/host-support/ChoiceNames.h"

#include "hostapi/ofx/OfxNames.h"

#include <cstring>
#include <optional>
#include <stdexcept>

using namespace Pentimor::HostSupport;

namespace Pentimor::OfxTestHost {
namespace {

// The statuses of an action that did what it was asked, as the standard's
// host library takes them.
bool succeeded(OfxStatus status)
{
    // kOfxStatReplyDefault, which means the plug-in left the action to the host, counts as success
    // here.
    return status == kOfxStatOK || status == kOfxStatReplyDefault;
}

}  // namespace

HostDescription::HostDescription(std::set<std::string> refusedSuites)
    : refusedSuites_(std::move(refusedSuites))
    , host_ {handle(), fetchSuite}
{
    // These two properties are declared before the host struct reaches any plug-in, so they are
    // there when setHost runs.
    declareString(kOfxPropName, {"ofx-host"});
    declareString(kOfxPropLabel, {"ofx-host"});
}

const void* HostDescription::fetchSuite(OfxPropertySetHandle host, const char* name, int version)
{
    if (!host || !name || version != 1)
        return nullptr;
    // The cast holds only for the handle built in the constructor, which is this description's own
    // property set.
    const auto* description = static_cast<const HostDescription*>(HostPropertySet::fromHandle(host));
    if (description->refusedSuites_.count(name))
        return nullptr;
    const std::string suite = name;
    if (suite == kOfxImageEffectSuite)
        return imageEffectSuite();
    if (suite == kOfxPropertySuite)
        return propertySuite();
    if (suite == kOfxParameterSuite)
        return parameterSuite();
    if (suite == kOfxMessageSuite)
        return messageSuite();
    if (suite == kOfxMemorySuite)
        return memorySuite();
    if (suite == kOfxMultiThreadSuite)
        return multiThreadSuite();
    if (suite == kOfxInteractSuite)
        return interactSuite();
    return nullptr;
}

HostSession::HostSession(const std::string& bundlePath, std::set<std::string> refusedSuites,
                         HostBehaviour behaviour)
    : host_(std::move(refusedSuites))
    , behaviour_(behaviour)
    , bundle_(std::make_unique<LoadedBundle>(bundlePath, LoadedBundle::Layout::OpenFx))
{
    const auto numberOfPlugins = bundle_->function<int()>("OfxGetNumberOfPlugins");
    const auto getPlugin = bundle_->function<OfxPlugin*(int)>("OfxGetPlugin");
    // With a cached scan the plug-in count is not asked for and plug-in 0 is taken directly; a
    // null plug-in fails in either case.
    if ((!behaviour_.cachedScan && numberOfPlugins() < 1) || !(plugin_ = getPlugin(0)))
        throw std::runtime_error(bundlePath + " holds no plug-in");
    // Only image-effect plug-ins of API version 1 are accepted; a missing API name is reported as
    // "(none)".
    if (!plugin_->pluginApi || std::strcmp(plugin_->pluginApi, kOfxImageEffectPluginApi) != 0
        || plugin_->apiVersion != 1)
        throw std::runtime_error(bundlePath + " holds a plug-in of another API or version: "
                                 + std::string(plugin_->pluginApi ? plugin_->pluginApi : "(none)") + " "
                                 + std::to_string(plugin_->apiVersion));
    if (!plugin_->setHost || !plugin_->mainEntry)
        throw std::runtime_error(bundlePath + " holds a plug-in without its entry functions");
    plugin_->setHost(host_.host());
}

HostSession::~HostSession()
{
    // Teardown runs in the reverse order of startup: the instance is destroyed first, then the
    // plug-in is unloaded if it loaded, and last the bundle is released.
    if (instance_)
        destroyInstance();
    if (loaded_)
        unload();
    close();
}

OfxStatus HostSession::call(const std::string& action, HostEffect* effect, HostPropertySet* inArgs)
{
    if (!plugin_)
        return kOfxStatErrBadHandle;
    // No lock is held during the action, so renders on several threads and actions that the
    // plug-in causes from inside another action do not wait on each other; only the recording is
    // locked.
    const OfxStatus status = plugin_->mainEntry(action.c_str(), effect ? effect->handle() : nullptr,
                                                inArgs ? inArgs->handle() : nullptr, nullptr);
    std::lock_guard<std::mutex> lock(mutex_);
    actions_.push_back({action, status});
    return status;
}

OfxStatus HostSession::load()
{
    const OfxStatus status = call(kOfxActionLoad, nullptr, nullptr);
    // Once a load has succeeded, loaded_ stays set, so the destructor unloads even after a later
    // load fails.
    loaded_ = loaded_ || succeeded(status);
    return status;
}

OfxStatus HostSession::describe()
{
    return call(kOfxActionDescribe, &descriptor_, nullptr);
}

OfxStatus HostSession::describeInContext()
{
    // A fresh context effect is made on each call, so a second describe-in-context, as after a
    // scan, replaces the first one's definitions.
    context_ = std::make_unique<HostEffect>();
    HostPropertySet inArgs;
    inArgs.declareString(kOfxImageEffectPropContext, {kOfxImageEffectContextFilter});
    return call(kOfxImageEffectActionDescribeInContext, context_.get(), &inArgs);
}

OfxStatus HostSession::createInstance()
{
    // The instance copies the in-context descriptor when there is one, and the plain descriptor
    // otherwise.
    instance_ = std::make_unique<HostEffect>(context_ ? *context_ : descriptor_);
    instance_->setAbortCondition(
        [this] { return rendersAborted_ || (behaviour_.aborted && behaviour_.aborted()); });
    for (const char* clip : {kOfxImageEffectSimpleSourceClipName, kOfxImageEffectOutputClipName}) {
        // Both clips fetch their images from whichever render job is registered at the requested
        // time.
        if (HostClip* found = instance_->clip(clip))
            found->setImageSource([this, clip](OfxTime time) { return image(clip, time); });
    }
    const OfxStatus status = call(kOfxActionCreateInstance, instance_.get(), nullptr);
    // Once the instance exists, the plug-in hears of its own edits.
    if (behaviour_.reportPluginEdits)
        instance_->params().setPluginEditListener([this](const std::string& name) { reportPluginEdit(name); });
    return status;
}

void HostSession::reportPluginEdit(const std::string& name)
{
    // A plug-in edit is reported as a full begin, changed and end sequence with the plugin-edited
    // reason; this runs inside the plug-in's own call that set the value.
    beginInstanceChanged(kOfxChangePluginEdited);
    instanceChanged(name, kOfxChangePluginEdited);
    endInstanceChanged(kOfxChangePluginEdited);
}

OfxStatus HostSession::destroyInstance()
{
    const OfxStatus status = call(kOfxActionDestroyInstance, instance_.get(), nullptr);
    instance_.reset();
    return status;
}

OfxStatus HostSession::unload()
{
    // The flag is cleared before the action, so a failed unload is not tried again at destruction.
    loaded_ = false;
    return call(kOfxActionUnload, nullptr, nullptr);
}

void HostSession::close()
{
    plugin_ = nullptr;
    bundle_.reset();
}

void HostSession::scan()
{
    // The plug-in is unloaded only when all three actions succeed; start then loads and describes
    // it again from the beginning.
    if (succeeded(load()) && succeeded(describe()) && succeeded(describeInContext()))
        unload();
}

OfxStatus HostSession::start(std::string* failedAction)
{
    if (behaviour_.scanFirst)
        scan();
    struct Step {
        const char* action;
        OfxStatus (HostSession::*run)();
    };
    const Step steps[] = {{kOfxActionLoad, &HostSession::load},
                          {kOfxActionDescribe, &HostSession::describe},
                          {kOfxImageEffectActionDescribeInContext, &HostSession::describeInContext},
                          {kOfxActionCreateInstance, &HostSession::createInstance}};
    for (const Step& step : steps) {
        const OfxStatus status = (this->*step.run)();
        // Unlike succeeded, each step here needs exactly kOfxStatOK, so a reply-default stops the
        // start, and failedAction names that step's action.
        if (status != kOfxStatOK) {
            if (failedAction)
                *failedAction = step.action;
            return status;
        }
    }
    return kOfxStatOK;
}

OfxStatus HostSession::runAction(const std::string& action, bool onInstance)
{
    HostPropertySet inArgs;
    return call(action, onInstance ? instance_.get() : nullptr, &inArgs);
}

OfxStatus HostSession::beginInstanceChanged(const std::string& reason)
{
    HostPropertySet inArgs;
    inArgs.declareString(kOfxPropChangeReason, {reason});
    return call(kOfxActionBeginInstanceChanged, instance_.get(), &inArgs);
}

OfxStatus HostSession::endInstanceChanged(const std::string& reason)
{
    HostPropertySet inArgs;
    inArgs.declareString(kOfxPropChangeReason, {reason});
    return call(kOfxActionEndInstanceChanged, instance_.get(), &inArgs);
}

OfxStatus HostSession::instanceChanged(const std::string& name, const std::string& reason, OfxTime time)
{
    HostPropertySet inArgs;
    inArgs.declareString(kOfxPropType, {kOfxTypeParameter});
    inArgs.declareString(kOfxPropName, {name});
    inArgs.declareString(kOfxPropChangeReason, {reason});
    inArgs.declareDouble(kOfxPropTime, {time});
    inArgs.declareDouble(kOfxImageEffectPropRenderScale, {1.0, 1.0});
    return call(kOfxActionInstanceChanged, instance_.get(), &inArgs);
}

OfxStatus HostSession::press(const std::string& name, OfxTime time)
{
    // All three actions run, in order, even when an earlier one fails, so begin and end stay
    // paired; the first status that is not OK is returned.
    OfxStatus statuses[] = {beginInstanceChanged(kOfxChangeUserEdited),
                            instanceChanged(name, kOfxChangeUserEdited, time),
                            endInstanceChanged(kOfxChangeUserEdited)};
    for (OfxStatus status : statuses) {
        if (status != kOfxStatOK)
            return status;
    }
    return kOfxStatOK;
}

OfxStatus HostSession::edit(const std::string& name, const std::vector<double>& value, OfxTime time)
{
    // The value is set directly, without being added to the set's record, and is then reported to
    // the plug-in as a user edit.
    HostParam* param = instance_ ? instance_->params().find(name) : nullptr;
    if (!param)
        throw std::runtime_error("no parameter " + name);
    if (!param->setValue(value))
        throw std::runtime_error("parameter " + name + " cannot hold that value");
    return press(name, time);
}

bool HostSession::choosePreset(const std::string& presetName, OfxStatus& status)
{
    // The choice parameter named "P_27" is the selector; false with status untouched when there is
    // no instance, no such parameter or no option matching presetName.
    HostParam* selector = instance_ ? instance_->params().find("P_27") : nullptr;
    if (!selector)
        return false;
    const std::optional<std::size_t> index = findChoice(selector->properties().strings(kOfxParamPropChoiceOption),
                                                        presetName);
    if (!index)
        return false;
    status = edit("P_27", {double(*index)});
    return true;
}

std::shared_ptr<ImageBuffer> HostSession::image(const char* clip, OfxTime time)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = jobs_.find(time);
    if (found == jobs_.end())
        return nullptr;
    // Any clip but the output clip gets the job's source buffer; a time with no registered job
    // gives null.
    return std::strcmp(clip, kOfxImageEffectOutputClipName) == 0 ? found->second.output : found->second.source;
}

OfxStatus HostSession::render(const RenderJob& job)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Jobs are keyed by time, so two concurrent renders at one time would have mixed up their
        // images.
        if (!jobs_.emplace(job.time, job).second)
            throw std::runtime_error("two renders at one time");
    }
    HostPropertySet inArgs;
    inArgs.declareDouble(kOfxPropTime, {job.time});
    // The window is given in the order x1, y1, x2, y2.
    inArgs.declareInt(kOfxImageEffectPropRenderWindow,
                      {job.window.x1, job.window.y1, job.window.x2, job.window.y2});
    inArgs.declareDouble(kOfxImageEffectPropRenderScale, {job.renderScale.x, job.renderScale.y});
    inArgs.declareString(kOfxImageEffectPropFieldToRender, {kOfxImageFieldNone});
    const OfxStatus status = call(kOfxImageEffectActionRender, instance_.get(), &inArgs);
    std::lock_guard<std::mutex> lock(mutex_);
    // Once the job is erased, image lookups at this time return null, so images must be fetched
    // during the render action.
    jobs_.erase(job.time);
    return status;
}

int HostSession::liveImages() const
{
    // Without an instance there is nothing alive to count, so the answer is 0.
    return instance_ ? instance_->liveImages() : 0;
}

std::vector<ActionRecord> HostSession::actions() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return actions_;
}

}  // namespace Pentimor::OfxTestHost
