#pragma once

class QLayout;
class QWidget;

namespace Orvel::Style {

// Scales a widget's minimum and maximum sizes and the margins and spacings of
// its layouts. The unscaled values are remembered in dynamic properties the
// first time, so every later call starts from them again. Children widgets are
// scaled only when recursive is true; "IgnoreScale" exempts a widget's or
// layout's own sizes but not its children.
void scaleWidget(QWidget* widget, bool recursive, double scale);
void scaleLayout(QLayout* layout, double scale);
// scaleWidget at the installed style's scale when it is of the OrvelStyle family.
void scaleWidgetToStyle(QWidget* widget, bool recursive);

}  // namespace Orvel::Style
