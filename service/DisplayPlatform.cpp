#include "service/DisplayPlatform.h"

#include "VRPC/ThunkLog.h"

#include <atomic>
#include <cstdlib>

namespace Pentimor {
namespace {

std::atomic<bool>& noDisplay()
{
    static std::atomic<bool> chosen {false};
    return chosen;
}

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

void chooseOffscreenWithoutDisplay()
{
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    noDisplay() = true;
    Orvel::VRPC::thunkLog("[VMain] no display (neither DISPLAY nor WAYLAND_DISPLAY is set): using the offscreen "
                          "platform; dialogs are not shown\n");
}

bool withoutDisplay()
{
    return noDisplay();
}

const char* noDisplayText()
{
    return "no display: the render application runs without one (neither DISPLAY nor WAYLAND_DISPLAY is set), so "
           "it cannot show its About box";
}

}  // namespace Pentimor
