#pragma once

#include "orvellib/gui/docks/GroupLine.h"

#include <QLayout>
#include <QList>

class QScrollBar;

namespace Orvel::GUI {

class DockPanelGroup;

// The layout of a line dock: its panel groups stacked from top to bottom.
// When they do not fit, a vertical scroll bar at the right scrolls them.
class LineDockLayout : public QLayout, public GroupLine {
    Q_OBJECT
public:
    explicit LineDockLayout(QWidget* dock);
    ~LineDockLayout() override;

    // Puts the group at the index of the layout's items (at the end when out
    // of range), moving it out of its previous dock.
    void insertGroup(int index, DockPanelGroup* group);
    // Takes the group out of the layout; it stays a child of the dock.
    void takeGroup(DockPanelGroup* group);
    QList<DockPanelGroup*> groups() const override;
    // At least one item is not empty (its group is not hidden).
    bool hasShownItems() const;
    QScrollBar* verticalScrollBar() const { return scrollBar; }

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

signals:
    void FloatingDockAdjustSize();
    void scrollToWidget(const QWidget*);

private slots:
    void onValueChanged(int value);
    void onChildGroupTabChanged(int);
    void onScrollToWidget(const QWidget*);
    void onShowScrollBar();
    void onScrollGroup();

private:
    QList<QLayoutItem*> shownItems() const;
    void applyLayout();

    QList<QLayoutItem*> items;
    QScrollBar* scrollBar;
    // The groups' offset from the top: minus the scroll bar's value.
    int scrollOffset = 0;
    // The item to bring into view the next time the layout is applied.
    QLayoutItem* scrollTarget = nullptr;
};

}  // namespace Orvel::GUI
