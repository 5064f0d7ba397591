#pragma once

#include "orvellib/gui/docks/DockPanelHost.h"

#include <QLayout>
#include <QList>

class QAbstractButton;
class QTabBar;
class QToolButton;

namespace Orvel::GUI {

class DockPanel;
class DockPanelGroupOwner;

// The layout of a panel group: a header row (tab bar, header button, menu,
// pin, minimise and close buttons) above the current panel's content. It
// holds one item per panel of the group; the visible panels each have a tab.
// The header button is checked while the group is expanded, the minimise
// button while it is collapsed to its header. The layout is its panels'
// host; the group's own visibility, line dock and blink it leaves to the
// group's owner.
class DockPanelGroupLayout : public QLayout, public DockPanelHost {
    Q_OBJECT
public:
    // The layout of group; owner is the same widget, seen as the owner.
    DockPanelGroupLayout(QWidget* group, DockPanelGroupOwner& owner);
    ~DockPanelGroupLayout() override;

    // Puts the panel into the group before the panel before (at the end when
    // null or not in the group); a visible panel gets its tab.
    void insertPanel(DockPanel* panel, DockPanel* before = nullptr);

    bool isGroupShown() const override;
    void addVisiblePanel(DockPanel* panel) override;
    void removeVisiblePanel(DockPanel* panel) override;
    void takePanel(DockPanel* panel) override;

    QList<DockPanel*> panels() const;
    QList<DockPanel*> visiblePanels() const;
    // The current tab, an index into the visible panels; -1 for none.
    int currentVisibleIndex() const { return currentIndex; }
    QTabBar* headerTabBar() const { return tabBar; }
    // The header row's height: the tab bar's size hint or the buttons'.
    int headerHeight() const;
    bool isMinimised() const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

signals:
    void currentChanged(int index);

private slots:
    void currentTabChanged(int visibleIndex);
    void tabMoved(int from, int to);
    void onCloseTab(int visibleIndex);
    void buttonCloseClick();
    void buttonMinimizeClick(bool checked);
    void buttonMenuClick();
    void buttonPinnedClick(bool checked);

private:
    QWidget* group() const;
    DockPanel* currentPanel() const;
    // The current panel's content while the group is not minimised.
    QWidget* shownContent() const;
    // The removal of a tab; the content is hidden only when hideContent is
    // set (not for a widget that is being destroyed).
    void removeVisibleItem(QLayoutItem* item, bool hideContent);
    void updateTabBarState();
    void placeHeader(const QRect& header);
    QList<QWidget*> headerWidgets() const;
    void applyLayout();

    DockPanelGroupOwner& owner;
    QList<QLayoutItem*> items;
    QList<QLayoutItem*> visibleItems;
    QTabBar* tabBar;
    QAbstractButton* headerButton;
    QWidget* menuButton;
    int currentIndex = -1;
    QToolButton* pinButton;
    QToolButton* minimizeButton;
    QToolButton* closeButton;
};

}  // namespace Orvel::GUI
