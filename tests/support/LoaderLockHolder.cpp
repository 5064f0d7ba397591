// A module that runs one task from its destructor, that is while dlclose
// unloads it and holds the dynamic loader's lock, as it does while it runs a
// plug-in's destructors. See tests/support/LoaderLock.h.

namespace {

using Task = void (*)(void* context);

Task pendingTask = nullptr;
void* pendingContext = nullptr;

__attribute__((destructor)) void runPendingTask()
{
    if (pendingTask)
        pendingTask(pendingContext);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void runAtUnload(Task task, void* context)
{
    pendingTask = task;
    pendingContext = context;
}
