#pragma once

class QWidget;

namespace Orvel::GUI {

// The visible top-level window that dialogs are placed over: the visible
// windows (shadow windows and `exclude` left out) are taken in a stable order
// (by position, then size), and a window becomes the candidate when it is
// wider or taller than every window before it; the last candidate wins.
// Null when no window is visible.
QWidget* largestVisibleWindow(const QWidget* exclude = nullptr);

}  // namespace Orvel::GUI
