/*
 * Paints a translucent Highlight fill with a solid outline over a dock zone, and never takes the
 * mouse.
 */
#include "orvellib/gui/docks/DockZoneIndicator.h"

#include <QPainter>

namespace Orvel::GUI {
namespace {

// How much of the Highlight colour shows through over the dock.
constexpr int indicatorAlpha = 96;

}  // namespace

DockZoneIndicator::DockZoneIndicator(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void DockZoneIndicator::setZone(const QRect& zoneRect)
{
    setGeometry(zoneRect);
    // Painting is in the widget's own coordinates, so the rectangle starts at its origin.
    localRect = QRect(QPoint(0, 0), zoneRect.size());
}

void DockZoneIndicator::clearZone()
{
    setVisible(false);
    setGeometry(QRect());
    update();
}

void DockZoneIndicator::paintEvent(QPaintEvent*)
{
    QColor colour = palette().color(QPalette::Highlight);
    colour.setAlpha(indicatorAlpha);
    QPainter painter(this);
    painter.fillRect(localRect, colour);
    painter.setPen(palette().color(QPalette::Highlight));
    // The outline stops one pixel short on the right and bottom, so its last row and column stay
    // inside the widget.
    painter.drawRect(localRect.adjusted(0, 0, -1, -1));
}

}  // namespace Orvel::GUI
