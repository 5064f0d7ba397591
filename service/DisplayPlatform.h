#pragma once

namespace Pentimor {

// When nothing names a display or a platform (no QT_QPA_PLATFORM, DISPLAY or
// WAYLAND_DISPLAY), the application uses Qt's "offscreen" platform, so that
// it starts on a machine without one, and says so once in the plug-in log.
// When a display is named but no platform, Qt's display platform is asked
// for with "offscreen" after it, so that a display that cannot be opened (a
// stale DISPLAY of an ssh session) is treated like none; see
// createApplicationOnChosenPlatform(). Call before it.
void chooseOffscreenWithoutDisplay();

// Creates the application object (createApplication) on the platform chosen.
// When Qt falls back to the offscreen platform because the named display
// cannot be opened, says so once in the plug-in log and counts as without
// display from then on; what the logger wrote meanwhile (its header, Qt's
// warning about the display) stays in the application log, off the terminal,
// as on a machine without a display.
void createApplicationOnChosenPlatform();

// True when the offscreen platform is used for want of a display: nothing
// the application shows can be seen, so dialogs are not shown.
bool withoutDisplay();

// The text with which a dialog request is answered then.
const char* noDisplayText();

}  // namespace Pentimor
