#pragma once

#include <QRect>
#include <QWidget>

namespace Orvel::GUI {

// Highlights a dock zone: a translucent rectangle in the palette's Highlight
// colour over the dock's window. It never takes mouse input.
class DockZoneIndicator : public QWidget {
    Q_OBJECT
public:
    explicit DockZoneIndicator(QWidget* parent);

    // Covers the zone (in the parent's coordinates) and remembers the local
    // rectangle it paints.
    void setZone(const QRect& zoneRect);
    // Hidden, with a null geometry.
    void clearZone();

    QRect zoneLocalRect() const { return localRect; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect localRect;
};

}  // namespace Orvel::GUI
