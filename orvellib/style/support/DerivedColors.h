#pragma once

#include <QColor>

class QPalette;
class QWidget;

// Colours the classic drawing derives from the palette at every call.
namespace Orvel::Style {

// Window darkened by factor 178: the classic frame border.
QColor frameDarkColor(const QPalette& palette);
// The widget's background-role colour (Window without a widget) mixed half
// and half with frameDarkColor: the soft corner and shadow line.
QColor shadowLineColor(const QPalette& palette, const QWidget* widget);
// Window and Text mixed half and half: faint text and tree lines.
QColor alphaTextColor(const QPalette& palette);
// Button lightened by 104 and darkened by 105.
QColor buttonLightColor(const QPalette& palette);
QColor buttonDarkColor(const QPalette& palette);

}  // namespace Orvel::Style
