#include "service/DisplayPlatform.h"

#include "VRPC/ThunkLog.h"

#include <QGuiApplication>
#include <QString>

#include <atomic>
#include <cstdlib>

namespace Pentimor {
namespace {

constexpr const char* kOffscreen = "offscreen";
// Qt's display platform here, then the offscreen one should it fail.
constexpr const char* kDisplayThenOffscreen = "xcb;offscreen";

struct PlatformChoice {
    std::atomic<bool> noDisplay {false};
    std::atomic<bool> fallbackAsked {false};
};

PlatformChoice& platformChoice()
{
    static PlatformChoice choice;
    return choice;
}

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

void chooseOffscreenWithoutDisplay()
{
    if (isSet("QT_QPA_PLATFORM"))
        return;
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) {
        ::setenv("QT_QPA_PLATFORM", kDisplayThenOffscreen, 1);
        platformChoice().fallbackAsked = true;
        return;
    }
    ::setenv("QT_QPA_PLATFORM", kOffscreen, 1);
    platformChoice().noDisplay = true;
    Orvel::VRPC::thunkLog("[VMain] no display (neither DISPLAY nor WAYLAND_DISPLAY is set): using the offscreen "
                          "platform; dialogs are not shown\n");
}

void noteOffscreenFallback()
{
    PlatformChoice& choice = platformChoice();
    if (!choice.fallbackAsked.exchange(false) || QGuiApplication::platformName() != QLatin1String(kOffscreen))
        return;
    choice.noDisplay = true;
    const char* display = std::getenv("DISPLAY");
    Orvel::VRPC::thunkLog(
        "[VMain] no display (DISPLAY=%s cannot be opened): using the offscreen platform; dialogs "
        "are not shown\n",
        display ? display : "");
}

bool withoutDisplay()
{
    return platformChoice().noDisplay;
}

const char* noDisplayText()
{
    return "no display: the render application runs without one (none is named, or the one named cannot be "
           "opened), so it cannot show its About box";
}

}  // namespace Pentimor
