#include "VRPC/MacCommon.h"

#include "VRPC/SharedName.h"

#include <cinttypes>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace Orvel::VRPC {
namespace {

constexpr const char* childAppInBundle = "Contents/Resources/PentimorVideoMain.app";

// The render application started by this plug-in. Connection set-up and
// tear-down are serialised by the plug-ins; the mutex covers the host threads
// that ask whether the child runs meanwhile.
std::mutex childMutex;
std::unique_ptr<ChildProcess>& thunkChild()
{
    static std::unique_ptr<ChildProcess> child;
    return child;
}

std::uintptr_t handleValue(const std::unique_ptr<ChildProcess>& child)
{
    return reinterpret_cast<std::uintptr_t>(child.get());
}

}  // namespace

std::unique_ptr<ChildProcess> startProcess(const std::string& path, const std::vector<std::string>& arguments,
                                           int* error)
{
    thunkLogDebug("startProcess:%s with: %d parameters\n", path.c_str(), static_cast<int>(arguments.size()));
    for (std::size_t index = 0; index < arguments.size(); ++index)
        thunkLogDebug(" #%d: %s\n", static_cast<int>(index), arguments[index].c_str());
    std::unique_ptr<ChildProcess> process = ChildProcess::spawn(path, arguments, error);
    thunkLogDebug("startProcessMaster. process:%p retainCount:%d\n", static_cast<void*>(process.get()),
                  process ? 1 : 0);
    return process;
}

bool initChild()
{
    std::lock_guard<std::mutex> lock(childMutex);
    std::unique_ptr<ChildProcess>& child = thunkChild();
    if (child)
        return child->isRunning();

    // Before the name: a missing application leaves nothing in the channel folder.
    const std::string path = applicationExecutable(PathFormUrl(childAppUrl()));
    const std::string name = sharedName();
    thunkLogDebug("Init child:%s shared file:%s\n", path.c_str(), name.c_str());

    int startError = 0;
    child = startProcess(path, {name, thunkLogPath(), appLogPath()}, &startError);
    if (!child) {
        const std::string reason = "Main module '" + path + "' cannot be started: " + std::strerror(startError);
        thunkLog("initChild(): %s\n", reason.c_str());
        throw std::runtime_error(reason);
    }
    const bool running = child && child->isRunning();
    thunkLogDebug("initChild() result: %d\n", running);
    return running;
}

bool childIsRunning()
{
    std::lock_guard<std::mutex> lock(childMutex);
    const std::unique_ptr<ChildProcess>& child = thunkChild();
    return child && child->isRunning();
}

void doneChild()
{
    std::lock_guard<std::mutex> lock(childMutex);
    std::unique_ptr<ChildProcess>& child = thunkChild();
    if (child && child->isRunning())
        thunkLogDebug("### doneChild: kill child process\n");
    // Gives the child its grace period to end after the quit message, then
    // terminates, kills and reaps it.
    child.reset();
}

void setChildPID(std::int64_t pid)
{
    std::lock_guard<std::mutex> lock(childMutex);
    std::unique_ptr<ChildProcess>& child = thunkChild();
    thunkLogDebug("setChildPID: old thunkChild = %016" PRIXPTR "\n", handleValue(child));
    const std::int64_t childPid = child ? child->processIdentifier() : 0;
    if (pid == childPid) {
        thunkLogDebug("setChildPID: same process\n");
        return;
    }
    thunkLogDebug("setChildPID( %d ), was %d\n", static_cast<int>(pid), static_cast<int>(childPid));
    // The handle is dropped but the process it names may still serve the
    // host: it keeps running and is reaped in the background when it ends.
    if (child)
        child->release();
    child.reset();
    // No task can be made from a process id that this process did not start.
    thunkLog("ASSERTION FAILED: %s:%d, %s: %s\n", "VRPC/MacCommon", 140, "processFromNumberMaster", "false");
    thunkLogDebug("setChildPID: processFromNumber() failed\n");
}

void killChild()
{
    std::lock_guard<std::mutex> lock(childMutex);
    std::unique_ptr<ChildProcess>& child = thunkChild();
    if (child)
        child->kill();
    child.reset();
}

int duplicateChildExitDescriptor()
{
    std::lock_guard<std::mutex> lock(childMutex);
    const std::unique_ptr<ChildProcess>& child = thunkChild();
    return child ? child->duplicateExitDescriptor() : -1;
}

std::string childEndDescription()
{
    std::lock_guard<std::mutex> lock(childMutex);
    const std::unique_ptr<ChildProcess>& child = thunkChild();
    return child ? child->describeEnd() : "has ended";
}

std::int64_t childProcessIdentifier()
{
    std::lock_guard<std::mutex> lock(childMutex);
    const std::unique_ptr<ChildProcess>& child = thunkChild();
    return child ? child->processIdentifier() : 0;
}

std::string childAppUrl()
{
    const std::optional<Bundle> bundle = SelfBundle();
    return bundle ? bundle->path() + "/" + childAppInBundle : std::string();
}

std::string applicationExecutable(const std::string& appBundle)
{
    namespace fs = std::filesystem;
    std::error_code error;
    std::string lookedFor = appBundle.empty() ? std::string(childAppInBundle) : appBundle;
    if (const std::optional<Bundle> bundle = Bundle::open(appBundle))
        lookedFor = bundle->executablePath();
    else if (!appBundle.empty() && fs::exists(appBundle, error))
        lookedFor = appBundle + "/Contents";
    if (appBundle.empty() || !fs::is_regular_file(lookedFor, error))
        throw std::runtime_error("Main module '" + lookedFor + "' not found!");
    return lookedFor;
}

}  // namespace Orvel::VRPC
