#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QString>

class QPainter;
class QWidget;
class QWindow;

namespace Orvel::Style {

// Direction of the tip of a stepped-line triangle.
enum SteppedDirection { SteppedLeft = 0, SteppedUp = 1, SteppedRight = 2, SteppedDown = 3 };

// a with its red, green and blue mixed percent : (100 − percent) with b, in
// integer arithmetic; alpha and colour spec stay a's.
QColor mixColors(const QColor& a, const QColor& b, int percent);

// A filled triangle of count one-pixel lines with the current pen. Line i lies
// offset − i pixels from (x, y) towards the tip and reaches i pixels to each
// side of the axis through the point; line 0 is the tip pixel.
void drawSteppedLines(QPainter* painter, int x, int y, int count, int offset, int direction);

// The native window of the widget's top-level window; null without a widget.
QWindow* widgetWindowHandle(const QWidget* widget);

// Puts an image into the global pixmap cache under its path (at the style
// scale) unless it is there already; whether the cache holds it afterwards.
bool cachedPixmap(const QString& path);

// Draws an image from the pixmap cache (loading it when missing) with every
// pixel made lighter by factor (100 leaves it unchanged), centred at (x, y).
void drawLightenedPixmap(QPainter* painter, const QString& path, int factor, double x, double y);

// The region of a rounded rectangle of radius 9 × the style scale, for window
// masks; empty for a rectangle without width or height.
QRegion roundedMaskRegion(const QRect& rect);

}  // namespace Orvel::Style
