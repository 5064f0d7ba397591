#pragma once

#include <QSize>

class QAbstractButton;

namespace Orvel::Style {

// Gives a button its shape (a value of the Shape table), its icon name and,
// for a valid size, its icon size, as dynamic properties the styles read, and
// sets its icon from the name.
void setupShapedButton(QAbstractButton* button, const char* iconPrefix, const char* shapeName, const QSize& size);

}  // namespace Orvel::Style
