#pragma once

class QWidget;

// The text margins a style adds to the line edit of an editable combo box.
// The style adds its margin to what the line edit has and, when it goes,
// takes away only what it added, so margins an application gives the line
// edit stay. Other widgets are left alone.
namespace Orvel::Style::ComboEditMargins {

// Adds margin pixels on either side of the text, after taking away what a
// style added before.
void add(QWidget* widget, int margin);
// Takes away what a style added, unless the margins were set anew since: an
// application's new margins stay as they are.
void remove(QWidget* widget);

}  // namespace Orvel::Style::ComboEditMargins
