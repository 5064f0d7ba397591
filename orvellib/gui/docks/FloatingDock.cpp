/*
 * A frameless tool window that draws its own title header, and the user drags the whole line of
 * panel groups by it. Pressing the left button in the header starts a drag. Each move shifts the
 * window and asks the dock registry for a zone under the cursor, and the release hands the drop to
 * the registry. Its size follows the line layout and is worked out again after each layout change.
 * It hides itself while the watched parent window is minimised.
 */
#include "orvellib/gui/docks/FloatingDock.h"

#include "orvellib/gui/docks/DockList.h"
#include "orvellib/gui/docks/LineDockLayout.h"
#include "orvellib/gui/ScreenNear.h"

#include "orvellib/style/StyleQueries.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionDockWidget>
#include <QStylePainter>

#include <algorithm>

namespace Orvel::GUI {
namespace {

// Space between the frame and the groups, and around the header's title.
constexpr double framePadding = 3.0;

}  // namespace

FloatingDock::FloatingDock(QWidget* parent)
    : LineDock(parent, DockArea::AllAreas)
    , dockType(DockType::LineDockType | DockType::TabDockType)
    , dockAreas(DockArea::AllAreas)
{
    // Without a system frame, the header and frame are drawn in paintEvent, and the top contents
    // margin keeps the groups below the header.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    updateMargins();
    DockList& registry = DockList::instance();
    connect(this, &FloatingDock::showDockZone, &registry, &DockList::updateDockZone);
    connect(this, &FloatingDock::takeMe, &registry, &DockList::comeToMe);
    // Layout changes arrive while the layout is being worked on: the size is
    // adjusted once that is over.
    connect(lineLayout(), &LineDockLayout::FloatingDockAdjustSize, this, &FloatingDock::adjustSize,
            Qt::QueuedConnection);
    // The event filter on the parent's window passes that window's state changes to
    // onParentStateChanged.
    if (parent) {
        watchedWindow = parent->window();
        watchedWindow->installEventFilter(this);
    }
}

int FloatingDock::headerHeight() const
{
    // At a style scale of 1 and a 16-pixel font line, this is 16 + 2 × 3 = 22 pixels.
    return fontMetrics().height() + 2 * int(framePadding * Orvel::Style::styleScale());
}

QRect FloatingDock::headerRect() const
{
    return QRect(0, 0, width(), headerHeight());
}

void FloatingDock::updateMargins()
{
    const int padding = int(framePadding * Orvel::Style::styleScale());
    setContentsMargins(padding, headerHeight(), padding, padding);
}

void FloatingDock::adjustSize()
{
    const QLayout* layout = this->layout();
    if (!isVisible() || !layout)
        return;
    const QMargins margins = contentsMargins();
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize limit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The limits are the layout's limits plus the margins, capped at QWIDGETSIZE_MAX. The maximum
    // is raised to the minimum, so the two never cross.
    const QSize minimum = (layout->minimumSize() + extra).boundedTo(limit);
    const QSize maximum = (layout->maximumSize() + extra).expandedTo(minimum).boundedTo(limit);
    setMinimumSize(minimum);
    setMaximumSize(maximum);

    const QScreen* screen = screenNear(frameGeometry().center());
    if (!screen)
        return;
    // The height aims at the layout's size hint but is at most nine tenths of the nearby screen,
    // e.g. 900 on a 1000-pixel screen. The width is only clamped into the new limits.
    const int wanted = std::min(layout->sizeHint().height() + extra.height(),
                                screen->geometry().height() * 9 / 10);
    resize(std::clamp(width(), minimum.width(), maximum.width()),
           std::clamp(wanted, minimum.height(), maximum.height()));
}

void FloatingDock::onParentStateChanged(Qt::WindowStates states)
{
    // The dock is shown only when the window is not minimised and at least one group in the line
    // is shown.
    setVisible(!(states & Qt::WindowMinimized) && lineLayout()->hasShownItems());
}

void FloatingDock::changeEvent(QEvent* event)
{
    // The header follows the font and the style's scale.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateMargins();
    LineDock::changeEvent(event);
}

bool FloatingDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow && event->type() == QEvent::WindowStateChange)
        onParentStateChanged(watchedWindow->windowState());
    return LineDock::eventFilter(watched, event);
}

void FloatingDock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && headerRect().contains(event->pos())) {
        dragging = true;
        // The offset keeps the grabbed point of the header under the cursor while the window
        // moves.
        dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    LineDock::mousePressEvent(event);
}

void FloatingDock::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging) {
        LineDock::mouseMoveEvent(event);
        return;
    }
    move(event->globalPos() - dragOffset);
    emit showDockZone(event->globalPos(), dockType, dockAreas);
}

void FloatingDock::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging || event->button() != Qt::LeftButton) {
        LineDock::mouseReleaseEvent(event);
        return;
    }
    dragging = false;
    emit takeMe();
}

void FloatingDock::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    painter.drawPrimitive(QStyle::PE_FrameDockWidget, frame);

    QStyleOptionDockWidget title;
    title.initFrom(this);
    // The title is inset one pixel on the top, left and right, so it does not cover the frame
    // line.
    title.rect = headerRect().adjusted(1, 1, -1, 0);
    title.title = windowTitle();
    title.movable = true;
    title.floatable = true;
    painter.drawControl(QStyle::CE_DockWidgetTitle, title);
}

}  // namespace Orvel::GUI
