#pragma once

namespace Pentimor::StyleGallery {

// The sections of a gallery sheet, each a labelled group of real widgets
// drawn by the installed application style. Every builder makes its widgets
// afresh; windows that cannot sit in the sheet are shown as pictures and owned
// by the section.
class SheetSection;

SheetSection* pushButtonSection();
SheetSection* checkAndRadioSection();
SheetSection* toolButtonSection();

SheetSection* comboBoxSection();
SheetSection* spinBoxSection();
SheetSection* sliderSection();
SheetSection* scrollBarSection();
SheetSection* progressBarSection();

SheetSection* tabSection();
SheetSection* menuSection();

SheetSection* itemViewSection();
SheetSection* groupBoxSection();
SheetSection* lineEditAndFrameSection();
SheetSection* barsAndSplitterSection();

SheetSection* dockSection();
SheetSection* dialogSection();

// One strip per element kind, painted by the style directly in each state
// (enabled, disabled, hover, pressed, focus).
SheetSection* stateStripSection();

}  // namespace Pentimor::StyleGallery
