/*
 * Implements the library tab bar. tabExtras runs parallel to the tabs: tabInserted, tabRemoved and
 * onTabMoved keep it aligned, and it holds each tab's Movie, whose frames onNextAnimationFrame
 * copies into tab icons. blinkTab runs one blink animation at a time. The animation's value goes
 * to the "ActiveTabColor" property while the blinking tab is current, and On_BlickColorFinished
 * ends it. blinkIndex follows the blinking tab through inserts, removals and moves. tabSizeHint
 * measures tabs in the font a style draws them with.
 */
#include "orvellib/gui/tabs/TabBar.h"

#include "orvellib/gui/effects/BlinkAnimation.h"
#include "orvellib/gui/MovedIndex.h"
#include "orvellib/gui/tabs/Movie.h"

#include "orvellib/style/StyleQueries.h"

#include <QContextMenuEvent>
#include <QResizeEvent>
#include <QStyleOptionTab>
#include <QVariantAnimation>

#include <algorithm>

namespace Orvel::GUI {
namespace {

// The dynamic property that the styles read to paint the blinking tab's highlight.
constexpr char activeTabColor[] = "ActiveTabColor";

bool isVerticalShape(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast || shape == QTabBar::TriangularWest
        || shape == QTabBar::TriangularEast;
}

bool isTriangularShape(QTabBar::Shape shape)
{
    return shape == QTabBar::TriangularNorth || shape == QTabBar::TriangularSouth
        || shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
}

// The room a tab gives one of its side buttons: p without a button, else the
// button's extent along the tab and p on either side of it.
int sideExtent(QSize button, bool vertical, int p)
{
    // A button with zero width or height counts as no button and still leaves room p.
    if (button.width() < 1 || button.height() < 1)
        return p;
    return (vertical ? button.height() : button.width()) + 2 * p;
}

}  // namespace

TabBar::TabBar(QWidget* parent)
    : QTabBar(parent)
{
    connect(this, &QTabBar::tabMoved, this, &TabBar::onTabMoved);
    connect(this, &QTabBar::currentChanged, this, &TabBar::onCurrentChanged);
}

TabBar::~TabBar() = default;

void TabBar::setDragableTabs(bool dragable)
{
    setMovable(dragable);
}

void TabBar::setTabMovie(int index, Movie* movie)
{
    // Out-of-range indexes are ignored. A null movie just clears the tab's entry, and the tab
    // keeps its last icon.
    if (index < 0 || index >= tabExtras.size())
        return;
    tabExtras[index].movie = movie;
    // Several tabs may share one movie; UniqueConnection keeps its frames from calling the slot
    // more than once.
    if (movie)
        connect(movie, &QMovie::frameChanged, this, &TabBar::onNextAnimationFrame, Qt::UniqueConnection);
}

Movie* TabBar::tabMovie(int index) const
{
    return index >= 0 && index < tabExtras.size() ? tabExtras.at(index).movie.data() : nullptr;
}

void TabBar::blinkTab(int index)
{
    // Any running blink ends first, even when the new index is rejected below.
    On_BlickColorFinished();
    if (index < 0 || index >= count())
        return;
    blinkIndex = index;
    // The highlight colour is blended in and out of the window colour, so each loop starts and
    // ends on the plain background.
    blinkAnimation = startBlinkAnimation(this, palette().color(QPalette::Window),
                                         palette().color(QPalette::Highlight));
    connect(blinkAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { On_BlickColorChanged(value.value<QColor>()); });
    connect(blinkAnimation, &QVariantAnimation::finished, this, &TabBar::On_BlickColorFinished);
}

QSize TabBar::tabSizeHint(int index) const
{
    return tabSizeHint(index, tabText(index), tabIcon(index));
}

// The size adds up the side extents, the icon and the text width, then lets the style add its own
// margins. For example, with a horizontal shape, p 4, no buttons, a 16-wide icon, an hspace of 12
// and text 50 wide: left 24, right 4, extent max(6,24)+max(6,4)=30, width 80.
QSize TabBar::tabSizeHint(int index, QString text, QIcon icon) const
{
    QStyleOptionTab option;
    initStyleOption(&option, index);
    option.text = text;
    QSize iconSize = option.iconSize;
    // Without an icon the icon takes no width, so it adds only p to the left side.
    if (icon.isNull())
        iconSize.setWidth(0);

    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);

    QFont tabFont = font();
    // Modern styles, and triangular shapes on the current tab, draw bold text, so the text is
    // measured in bold too.
    if (Orvel::Style::isModernStyle() || (isTriangularShape(shape()) && index == currentIndex()))
        tabFont.setWeight(QFont::Bold);
    const QFontMetrics metrics(tabFont);
    option.fontMetrics = metrics;

    // p scales with the style; at scale 1.0 it is 4 pixels.
    const int p = int(4 * Orvel::Style::styleScale());
    const bool vertical = isVerticalShape(shape());
    int left = sideExtent(option.leftButtonSize, vertical, p);
    const int right = sideExtent(option.rightButtonSize, vertical, p);

    int content = vframe + metrics.height();
    if (!option.icon.isNull()) {
        left += p + (vertical ? iconSize.height() : iconSize.width());
        content = std::max(content, iconSize.height());
    }
    // Each side gets at least half the style's horizontal tab space, even when its buttons need
    // less.
    const int extent = std::max(hframe / 2, left) + std::max(hframe / 2, right);
    const int textWidth = metrics.size(Qt::TextShowMnemonic, text).width();

    QSize size;
    // Vertical tabs run along the height: the text and side extents make the height, and the
    // content or buttons make the width.
    if (vertical) {
        const int buttons = std::max(option.leftButtonSize.width(), option.rightButtonSize.width());
        size = QSize(std::max(content, buttons), textWidth + extent);
    } else {
        const int buttons = std::max(option.leftButtonSize.height(), option.rightButtonSize.height());
        size = QSize(extent + textWidth, std::max(content, buttons));
    }
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, size, this);
}

void TabBar::onNextAnimationFrame()
{
    // Only Movie senders are handled, and every tab that shares the movie gets the new frame.
    auto* movie = qobject_cast<Movie*>(sender());
    if (!movie)
        return;
    const QIcon frame(movie->currentPixmap());
    if (frame.isNull())
        return;
    for (int i = 0; i < tabExtras.size(); ++i) {
        if (tabExtras.at(i).movie == movie)
            setTabIcon(i, frame);
    }
}

void TabBar::onTabMoved(int from, int to)
{
    // Moves with an index outside tabExtras, or to the same place, change nothing.
    if (from == to || from < 0 || to < 0 || from >= tabExtras.size() || to >= tabExtras.size())
        return;
    tabExtras.move(from, to);
    if (blinkIndex != -1)
        blinkIndex = indexAfterMove(blinkIndex, from, to);
}

// Finds the tab whose right-side button sent the click and reports it through the library signal,
// then Qt's close request. A sender that is no tab's button emits nothing.
void TabBar::_q_closeTab()
{
    const QObject* button = sender();
    for (int i = 0; i < count(); ++i) {
        if (button && tabButton(i, RightSide) == button) {
            emit tabCloseClicked(i);
            emit tabCloseRequested(i);
            return;
        }
    }
}

void TabBar::onCurrentChanged(int)
{
    // The current tab may be measured in another font: lay the tabs out again.
    QResizeEvent event(size(), size());
    // A resize event carrying the unchanged size makes QTabBar lay the tabs out again and query
    // their size hints.
    resizeEvent(&event);
}

void TabBar::On_BlickColorChanged(QColor value)
{
    // While the bar is hidden, frames are dropped and the property is left as it is.
    if (!isVisible())
        return;
    // The highlight shows only while the blinking tab is current; on any other tab the property is
    // cleared, so nothing is painted.
    if (currentIndex() == blinkIndex && blinkIndex != -1) {
        setProperty(activeTabColor, value);
        update(tabRect(blinkIndex));
    } else {
        removeActiveTabColor();
    }
}

void TabBar::On_BlickColorFinished()
{
    // Called both from blinkTab and from the animation's finished signal; with no running blink it
    // does nothing.
    if (!blinkAnimation)
        return;
    if (blinkIndex != -1) {
        removeActiveTabColor();
        blinkIndex = -1;
    }
    const QVariantAnimation* ended = endBlinkAnimation(this, blinkAnimation);
    // When called from blinkTab rather than by the finished animation, the whole bar is repainted
    // so the previous highlight disappears.
    if (sender() != ended)
        update();
}

void TabBar::removeActiveTabColor()
{
    setProperty(activeTabColor, QVariant());
}

void TabBar::tabInserted(int index)
{
    // The extra entry is inserted at the same place as the tab; the clamp keeps the position
    // inside the list.
    tabExtras.insert(std::clamp(index, 0, int(tabExtras.size())), TabExtra {});
    // A tab inserted at or before the blinking one pushes that tab one place to the right.
    if (blinkIndex != -1 && index <= blinkIndex)
        ++blinkIndex;
    QTabBar::tabInserted(index);
}

void TabBar::tabRemoved(int index)
{
    if (index >= 0 && index < tabExtras.size())
        tabExtras.removeAt(index);
    // Removing the blinking tab stops its highlight. The animation keeps running until it
    // finishes, but its values are then ignored because blinkIndex is -1.
    if (index == blinkIndex) {
        blinkIndex = -1;
        removeActiveTabColor();
    } else if (blinkIndex != -1 && index < blinkIndex) {
        --blinkIndex;
    }
    QTabBar::tabRemoved(index);
}

void TabBar::contextMenuEvent(QContextMenuEvent* event)
{
    // Without usesContextMenuButton, QTabBar's own handling applies; with it, the bar reports the
    // click's global position and accepts the event.
    if (!usesContextMenuButton) {
        QTabBar::contextMenuEvent(event);
        return;
    }
    emit contextMenuClicked(event->globalPos());
    event->accept();
}

}  // namespace Orvel::GUI
