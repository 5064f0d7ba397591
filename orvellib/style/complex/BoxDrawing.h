#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;
class QPalette;
class QString;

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

// The object name of the application's current style, which chooses the
// image folders.
QString applicationStyleName();

// Draws the application style's down-arrow image of the state word
// ("normal", "checked", "disabled") from the folder ("components" or
// "topbar"), lightened to 150 when the application style is brightStyle,
// centred at the point. A missing image draws nothing.
void drawArrowImage(QPainter* painter, const char* folder, const char* stateWord, const char* brightStyle,
                    QPointF centre);

}  // namespace BoxDrawing
}  // namespace Orvel::Style
