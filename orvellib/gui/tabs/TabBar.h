#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTabBar>

class QVariantAnimation;

namespace Orvel::GUI {

class Movie;

// The library's tab bar: tabs can be dragged to new places, show animated
// icons driven by Movie objects, and one tab can blink with an animated
// highlight that the styles paint from the "ActiveTabColor" property.
class TabBar : public QTabBar {
    Q_OBJECT
    Q_PROPERTY(bool dragableTabs READ isMovable WRITE setDragableTabs DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool usesContextMenuButton MEMBER usesContextMenuButton DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit TabBar(QWidget* parent = nullptr);
    ~TabBar() override;

    void setDragableTabs(bool dragable);
    // Animates the tab's icon with the movie's frames; null stops it.
    void setTabMovie(int index, Movie* movie);
    Movie* tabMovie(int index) const;
    // Blinks the tab with a colour animation, ending a running blink first;
    // an index out of range only ends it.
    void blinkTab(int index);
    // The blinking tab, -1 for none.
    int blinkingTab() const { return blinkIndex; }

    QSize tabSizeHint(int index) const override;

signals:
    void contextMenuClicked(QPoint pos);
    void tabCloseClicked(int index);

private slots:
    void onNextAnimationFrame();
    void onTabMoved(int from, int to);
    void _q_closeTab();
    void onCurrentChanged(int index);
    QSize tabSizeHint(int index, QString text, QIcon icon) const;
    void On_BlickColorChanged(QColor value);
    void On_BlickColorFinished();

protected:
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What the bar keeps for one tab.
    struct TabExtra {
        QPointer<Movie> movie;
    };

    void removeActiveTabColor();

    QList<TabExtra> tabExtras;
    int blinkIndex = -1;
    QPointer<QVariantAnimation> blinkAnimation;
    // When set, a right click on the bar reports contextMenuClicked.
    bool usesContextMenuButton = false;
};

}  // namespace Orvel::GUI
