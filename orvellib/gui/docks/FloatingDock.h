#pragma once

#include "orvellib/gui/docks/LineDock.h"

namespace Orvel::GUI {

// A tool window holding a line of panel groups. It is dragged by its header;
// while dragged it asks the registry for the dock zone under the cursor, and
// when dropped there it docks into that zone.
class FloatingDock : public LineDock {
    Q_OBJECT
public:
    // A parent widget makes the dock follow its window: hidden while that
    // window is minimised.
    explicit FloatingDock(QWidget* parent = nullptr);

signals:
    void showDockZone(QPoint cursorPos, fDockType dockType, fDockArea areas);
    void takeMe();

public slots:
    void adjustSize();
    void onParentStateChanged(Qt::WindowStates);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int headerHeight() const;
    QRect headerRect() const;
    void updateMargins();

    // The kinds of zone the dock can join and the sides it can go to.
    fDockType dockType;
    fDockArea dockAreas;
    QPointer<QWidget> watchedWindow;
    // The cursor's offset from the window's corner while dragged.
    QPoint dragOffset;
    bool dragging = false;
};

}  // namespace Orvel::GUI
