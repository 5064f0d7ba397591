#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QAction;

namespace Orvel::GUI {

class DockPanelGroupLayout;
class DockPanelHost;

// A tool panel: a content widget shown as one tab of a DockPanelGroup. Its
// toggle action (checkable, its text the tab title) shows and hides it.
class DockPanel : public QObject {
    Q_OBJECT
public:
    DockPanel(const QString& title, QWidget* content, QObject* parent = nullptr);
    ~DockPanel() override;

    // Null once the content widget is gone: such a panel has no content.
    QWidget* contentWidget() const { return content; }
    QMenu* panelMenu() const { return menu; }
    void setMenu(QMenu* panelMenu);
    QIcon panelIcon() const { return icon; }
    void setIcon(const QIcon& tabIcon);
    QAction* toggleViewAction() const { return toggleAction; }
    bool isVisible() const { return visible; }
    bool isPinned() const { return pinned; }
    // A visible panel that keeps its group shown whatever other groups claim.
    bool doesKeepGroupShown() const { return keepsGroupShown; }
    void setKeepsGroupShown(bool keeps);
    // A visible panel that claims its line dock: the other groups there hide
    // when panels are added to them.
    bool doesClaimLineDock() const { return claimsLineDock; }
    void setClaimsLineDock(bool claims);

signals:
    void hidden_by_close();

public slots:
    void show();
    void hide();
    void hide_by_close();
    void setVisible(bool visible);
    void setPinned(bool pinned);

private:
    friend class DockPanelGroupLayout;  // sets itself as the panel's host

    QPointer<QWidget> content;
    QPointer<QMenu> menu;
    QIcon icon;
    // The group's layout while the panel is one of its panels, else null.
    DockPanelHost* host = nullptr;
    QAction* toggleAction;
    bool visible = true;
    bool pinned = false;
    bool keepsGroupShown = false;
    bool claimsLineDock = false;
};

}  // namespace Orvel::GUI
