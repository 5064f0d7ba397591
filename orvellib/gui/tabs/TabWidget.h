#pragma once

#include <QPoint>
#include <QTabWidget>

namespace Orvel::GUI {

class TabBar;

// The library's tab widget: a QTabWidget over the library's TabBar, whose
// signals it passes on.
class TabWidget : public QTabWidget {
    Q_OBJECT
    Q_PROPERTY(bool dragableTabs READ dragableTabs WRITE setDragableTabs)
public:
    explicit TabWidget(QWidget* parent = nullptr);

    TabBar* libraryTabBar() const { return bar; }
    bool dragableTabs() const;
    void setDragableTabs(bool dragable);

signals:
    void contextMenuClicked(QPoint pos);
    void tabCloseClicked(int index);

private:
    TabBar* bar;
};

}  // namespace Orvel::GUI
