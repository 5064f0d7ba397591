#pragma once

class QWidget;

namespace Orvel::Style {

// Gives a widget that carries "FakePalette" a default palette again and removes
// the property; with recursive, also every child widget, depth first.
void resetFakePalette(QWidget* widget, bool recursive);

// Whether a disabled widget is to be drawn as enabled: a widget on the way up
// to its window carries "FakeDisabled" and none on the way was disabled
// explicitly without it.
bool isFakeDisabled(const QWidget* widget);

}  // namespace Orvel::Style
