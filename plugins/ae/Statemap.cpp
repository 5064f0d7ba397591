/*
 * Tracks which host command each thread is inside, for logging only. statemapEnter records the
 * thread's command, and statemapLeave removes it, logging any enter without a leave or any leave
 * naming another command. Each change ends with a debug dump of all entries. Log lines are built
 * while the mutex is held and printed after it is released, so logging never runs under the lock.
 */
#include "plugins/ae/Statemap.h"

#include "plugins/ae/ProductIdentity.h"

#include "VRPC/ThunkLog.h"

#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace Pentimor::AE {
namespace {


struct Statemap {
    std::mutex mutex;
    // One entry per thread; a thread appears only between its enter and leave.
    std::map<std::thread::id, std::int32_t> commands;
};

Statemap& statemap()
{
    static Statemap map;
    return map;
}

std::string idText(std::thread::id id)
{
    std::ostringstream text;
    // The text form of a thread id comes from its stream operator.
    text << id;
    return text.str();
}

}  // namespace

std::string threadIdText()
{
    return idText(std::this_thread::get_id());
}

void statemapEnter(std::int32_t cmd)
{
    const std::thread::id self = std::this_thread::get_id();
    std::string line;
    {
        Statemap& map = statemap();
        std::lock_guard<std::mutex> lock(map.mutex);
        const auto [entry, inserted] = map.commands.emplace(self, cmd);
        // The thread already had a command, so an enter came without a leave. The new command
        // replaces the old, so the next leave is compared with it.
        if (!inserted) {
            line = std::string(kEffectName) + " statemap: already has cmd " + std::to_string(entry->second)
                + " for thread " + idText(self) + ", cmd = " + std::to_string(cmd);
            entry->second = cmd;
        }
    }
    if (!line.empty())
        Orvel::VRPC::thunkLog("%s\n", line.c_str());
    dumpStatemap();
}

void statemapLeave(std::int32_t cmd)
{
    const std::thread::id self = std::this_thread::get_id();
    std::string line;
    {
        Statemap& map = statemap();
        std::lock_guard<std::mutex> lock(map.mutex);
        const auto entry = map.commands.find(self);
        // A leave without a recorded enter changes nothing but still dumps. A mismatched leave is
        // logged and still erased.
        if (entry != map.commands.end()) {
            if (entry->second != cmd)
                line = std::string(kEffectName) + " statemap: thread " + idText(self) + " start "
                    + std::to_string(entry->second) + " but end " + std::to_string(cmd);
            map.commands.erase(entry);
        }
    }
    if (!line.empty())
        Orvel::VRPC::thunkLog("%s\n", line.c_str());
    dumpStatemap();
}

void dumpStatemap()
{
    const std::thread::id self = std::this_thread::get_id();
    std::string text;
    {
        Statemap& map = statemap();
        std::lock_guard<std::mutex> lock(map.mutex);
        if (map.commands.empty())
            text = "statemap: idle\n";
        else
            text = "statemap:\n";
        for (const auto& [thread, cmd] : map.commands)
            text += idText(thread) + ": " + std::to_string(cmd) + (thread == self ? " *" : "") + "\n";
    }
    Orvel::VRPC::thunkLogDebug("%s", text.c_str());
}

}  // namespace Pentimor::AE
