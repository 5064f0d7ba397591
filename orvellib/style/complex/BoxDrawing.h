#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QPalette;

namespace Orvel::Style {

struct DrawContext;

// What spin boxes and combo boxes draw alike.
namespace BoxDrawing {

// The classic flat frame: a Midlight outline (Active group) around the Base
// fill, one pixel inside the right and bottom edges. Leaves the Midlight pen
// set for the button areas.
void classicFrame(const DrawContext& c);

// The classic button area's fill and arrow colours: the Shadow colour,
// lightened when hovered or pressed, darkened when off; the arrow in
// BrightText of the Active group, or of the Disabled group when off.
struct ButtonColors {
    QColor fill;
    QColor arrow;
};
ButtonColors classicButtonColors(const QPalette& palette, bool on, bool hover, bool pressed);

// The rectangle a modern frame of pen width pw is stroked along, so the pen
// stays inside the box.
QRectF strokeRect(const QRect& rect, double pw);

}  // namespace BoxDrawing
}  // namespace Orvel::Style
