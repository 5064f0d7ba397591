#pragma once

namespace Orvel::GUI {

// The features of a frameless dialog's title bar and frame, combined as bits.
enum TitleBarBits : int {
    DragMove = 0x01,        // a left press on the body and a drag move the dialog
    EdgeResize = 0x02,      // the edges and corners resize the dialog
    AppIcon = 0x04,         // the application icon at the left of the title bar
    TitleText = 0x08,       // the window title in bold
    CloseButton = 0x10,     // a close button at the right
    TitleBarSpace = 0x20,   // room for a title bar without drawing of its own
    MaximizeButton = 0x40,  // a maximise/restore button
    MenuButton = 0x80,      // a button popping up the menu attached to it
};

// The bits that draw a title bar (and its separator line).
constexpr int drawnTitleBarBits = AppIcon | TitleText | CloseButton | MaximizeButton;
// The bits that need room for a title bar in a dialog's layout.
constexpr int titleBarRoomBits = drawnTitleBarBits | TitleBarSpace;

// The title bar's height at scale 1.
constexpr int titleBarHeight = 27;

}  // namespace Orvel::GUI
