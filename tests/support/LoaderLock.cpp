/*
 * Runs a task from inside dlclose: the test module is loaded, given a callback through its
 * runAtUnload export and unloaded, so the callback runs from the module's destructor. PendingTask
 * carries the task into that callback and brings back whether it ran and what it threw; the
 * exception is rethrown only after dlclose has returned, outside the loader.
 */
#include "tests/support/LoaderLock.h"

#include <dlfcn.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace Pentimor::Test {
namespace {

using Task = void (*)(void* context);
using RunAtUnload = void (*)(Task task, void* context);

struct PendingTask {
    explicit PendingTask(const std::function<void()>& task)
        : task(task)
    {
    }

    // A reference: the caller's function must outlive this object, which holds because both live
    // on whileUnloadingAModule's stack.
    const std::function<void()>& task;
    bool ran = false;
    std::exception_ptr failure;
};

// Called by the module's destructor; nothing may leave it as an exception.
void runPendingTask(void* context)
{
    PendingTask& pending = *static_cast<PendingTask*>(context);
    pending.ran = true;
    try {
        pending.task();
    } catch (...) {
        // The exception is stored and not thrown, because the callback runs from the module's
        // destructor, where no exception may leave.
        pending.failure = std::current_exception();
    }
}

std::string loaderError()
{
    const char* error = ::dlerror();
    return error ? error : "no reason given";
}

}  // namespace

void whileUnloadingAModule(const std::function<void()>& task)
{
    void* module = ::dlopen(LOADER_LOCK_HOLDER, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw std::runtime_error("cannot load the loader-lock module: " + loaderError());
    // dlsym returns a plain pointer, cast here to the signature the module's runAtUnload has.
    const auto runAtUnload = reinterpret_cast<RunAtUnload>(::dlsym(module, "runAtUnload"));
    if (!runAtUnload) {
        ::dlclose(module);
        throw std::runtime_error("the loader-lock module has no runAtUnload");
    }
    PendingTask pending(task);
    runAtUnload(&runPendingTask, &pending);
    if (::dlclose(module) != 0)
        throw std::runtime_error("cannot unload the loader-lock module: " + loaderError());
    // A module that is still loaded elsewhere (or cannot be unloaded) runs
    // no destructor here.
    if (!pending.ran)
        throw std::runtime_error("the loader-lock module stayed loaded: its destructor did not run");
    if (pending.failure)
        std::rethrow_exception(pending.failure);
}

}  // namespace Pentimor::Test
