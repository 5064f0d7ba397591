#pragma once

#include "orvellib/gui/docks/BaseDock.h"
#include "orvellib/gui/docks/DockPanelGroupOwner.h"

#include <QColor>
#include <QPointer>

class QVariantAnimation;

namespace Orvel::GUI {

class DockPanel;
class DockPanelGroupLayout;

// A group of panels behind a tab bar; it shows the current panel. A floating
// dock dragged over its header joins it as tabs.
class DockPanelGroup : public BaseDock, public DockPanelGroupOwner {
    Q_OBJECT
public:
    explicit DockPanelGroup(QWidget* parent = nullptr);

    // Null only while the group is being destroyed.
    DockPanelGroupLayout* panelLayout() const;
    // Appends the panel (moving it out of another group).
    void addPanel(DockPanel* panel);
    // Blinks the header strip to draw the user's eye to the group, and asks
    // a scrolled line dock to bring the group into view.
    void blink();
    // The header highlight while the group blinks; invalid otherwise.
    QColor headerBlinkColor() const;

    std::pair<bool, fDockArea> acceptsArea(fDockArea areas) const override;
    fDockType dockTypesAt(fDockArea area) const override;
    PDockOptions dockOptionsAt(QPoint cursorPos, fDockArea areas, FloatingDock* floating) override;
    void dockFloating(FloatingDock* floating, PDockOptions options) override;

    // What the group's layout leaves to the group (see DockPanelGroupOwner).
    void updateShown() override;
    void showLineDock() override;
    void endBlink() override;

signals:
    void currentChanged(int index);
    void scrollGroup();
    void forcePushing();

public slots:
    void On_BlickColorFinished();

private slots:
    void On_BlickColorChanged(QColor value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect headerStrip() const;
    bool hiddenByRule() const;

    QColor blinkColor;
    QPointer<QVariantAnimation> blinkAnimation;
};

}  // namespace Orvel::GUI
