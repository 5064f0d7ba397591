#include "service/DisplayPlatform.h"

#include "orvellib/log/StandardErrorHold.h"
#include "service/ApplicationObject.h"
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

// After the application object is made: when Qt fell back to the offscreen
// platform because the named display could not be opened, says so once in
// the plug-in log and counts as without display from then on; true then.
bool noteOffscreenFallback()
{
    PlatformChoice& choice = platformChoice();
    if (!choice.fallbackAsked.exchange(false) || QGuiApplication::platformName() != QLatin1String(kOffscreen))
        return false;
    choice.noDisplay = true;
    const char* display = std::getenv("DISPLAY");
    Orvel::VRPC::thunkLog(
        "[VMain] no display (DISPLAY=%s cannot be opened): using the offscreen platform; dialogs "
        "are not shown\n",
        display ? display : "");
    return true;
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

void createApplicationOnChosenPlatform()
{
    if (!platformChoice().fallbackAsked) {
        createApplication();
        return;
    }
    // Qt warns on standard error when the display cannot be opened, and that
    // first message brings the logger's header there too. The application
    // then runs as on a machine without a display, which writes neither.
    Orvel::StandardErrorHold hold;
    createApplication();
    if (noteOffscreenFallback())
        hold.keepHeldLinesInLogFile();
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
