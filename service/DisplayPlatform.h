#pragma once

namespace Pentimor {

// When nothing names a display or a platform (no QT_QPA_PLATFORM, DISPLAY or
// WAYLAND_DISPLAY), the application uses Qt's "offscreen" platform, so that
// it starts on a machine without one, and says so once in the plug-in log.
// Call before the application object is made.
void chooseOffscreenWithoutDisplay();

// True when the offscreen platform was chosen for want of a display: nothing
// the application shows can be seen, so dialogs are not shown.
bool withoutDisplay();

// The text with which a dialog request is answered then.
const char* noDisplayText();

}  // namespace Pentimor
