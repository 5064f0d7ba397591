/*
 * Implements a frameless dialog that draws its own rounded body and title bar and handles moving,
 * edge resizing and a maximise toggle itself, with a separate shadow window kept behind it. The
 * constructor makes the shadow the dialog's Qt parent and adds only the title-bar buttons chosen
 * in titleBits; resizeEvent then lays them out from the right. Hover and mouse handlers share
 * resizeZone, resizing, pressPos and lastGlobalPos: a left press either starts a resize in the
 * zone under the cursor or records a drag anchor, moves apply one or the other, and release ends
 * resizing. While the shadow exists, each move, resize, show and hide is passed on to it.
 */
#include "orvellib/gui/dialogs/FileOptionsDialog.h"

#include "orvellib/base/ProductIdentity.h"
#include "orvellib/gui/dialogs/DialogEdges.h"
#include "orvellib/gui/dialogs/LargestVisibleWindow.h"
#include "orvellib/gui/dialogs/ShadowDialogWidget.h"
#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/support/ShapedButton.h"
#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHoverEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace Orvel::GUI {
namespace {

constexpr int shadowRadius = 4;
constexpr int shadowOffset = 3;
constexpr int titleButtonSide = 16;
constexpr char preferencesClassName[] = "Orvel::Preferences";

// The style scale is read again on every call, so sizes follow a scale change at the next layout
// or paint.
double currentScale()
{
    return Style::styleScale();
}

// Gives a title-bar button the icon family of iconPrefix at the buttons' size;
// a dialog without that button (null) has nothing to set up.
void setTitleBarIcon(QToolButton* button, const char* iconPrefix)
{
    if (!button)
        return;
    Style::setupShapedButton(button, iconPrefix, Style::Shape::None, QSize(titleButtonSide, titleButtonSide));
}
// Scales a design-size pixel value and truncates toward zero; at scale 1.5, scaledInt(21) gives
// 31, not 32.
int scaledInt(double value)
{
    return int(value * currentScale());
}

// The colours of the body and the title bar.
struct DialogColours {
    QColor body;
    QColor title;
    QColor border;
};

// Starts from the application-wide window and floating-dock frame colours. Only under the dark
// shadow style, and only when the style object is a ModernDarkShadow with an extended palette, are
// title and body taken from that palette; the preferences dialog then gets the title colour for
// its body too, so its gradient is flat. An invalid QColor is the fallback passed to every lookup.
DialogColours dialogColours(const QWidget* dialog, bool isPreferences)
{
    const QColor invalid;
    DialogColours colours {Style::extendedColor(Style::WindowBase, invalid),
                           Style::extendedColor(Style::WindowBase, invalid),
                           Style::extendedColor(Style::FloatingDockFrameColor, invalid)};
    const auto* darkShadow = qobject_cast<const Style::ModernDarkShadow*>(dialog->style());
    if (Style::isDarkShadowStyle() && darkShadow && darkShadow->extendedPalette()) {
        const Style::ExtendedColorMap& map = *darkShadow->extendedPalette();
        colours.title = Style::lookupExtendedColor(map, Style::TabBackgroundColor, invalid);
        colours.body = isPreferences ? colours.title
                                     : Style::lookupExtendedColor(map, Style::TabRealBackgroundColor, invalid);
    }
    return colours;
}

}  // namespace

// The QDialog parent is a new shadow window whose own parent is the caller's widget; with
// FramelessWindowHint there is no system frame, so moving, resizing and the title bar are all
// handled in this class.
FileOptionsDialog::FileOptionsDialog(QWidget* parent, int titleBits, Qt::WindowFlags flags)
    : QDialog(new ShadowDialogWidget(parent, nullptr, shadowRadius, shadowOffset),
              flags | Qt::Dialog | Qt::FramelessWindowHint)
    , titleBits(titleBits)
{
    // The shadow exists before the dialog it follows; tell it its dialog now.
    shadow()->setTarget(this);
    if (parent) {
        parent->setAutoFillBackground(false);
        parent->update();
    }
    // Hover events let the cursor change over resize edges before any button is pressed; the
    // translucent background lets the area outside the rounded rectangle show through.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    // contentsRect, which the resize-zone hit test receives, is one pixel inside the dialog's edge
    // on each side.
    setContentsMargins(1, 1, 1, 1);

    // Buttons are created only for the bits that are set; absent ones stay null and each later use
    // checks for that.
    if (titleBits & CloseButton) {
        closeButton = addTitleBarButton("skin/top-icon-closew");
        connect(closeButton, &QToolButton::clicked, this, &FileOptionsDialog::closeWindow);
    }
    if (titleBits & MenuButton) {
        menuButton = addTitleBarButton("skin/menuFO");
        menuButton->setAutoRaise(true);
        menuButton->setVisible(true);
        connect(menuButton, &QToolButton::clicked, this, &FileOptionsDialog::buttonMenuClick);
    }
    if (titleBits & MaximizeButton) {
        maximizeButton = addTitleBarButton("skin/top-icon-maxw");
        connect(maximizeButton, &QToolButton::clicked, this, &FileOptionsDialog::maximizeWindow);
    }
    if (titleBits & AppIcon)
        loadDialogIcon();
}

// The dialog is a child of its shadow, so it is first moved back under the shadow's parent with
// its flags kept; only then is the shadow detached and scheduled for deletion, which can no longer
// take the dialog with it. clearTarget first stops the shadow from following a dialog that is
// being destroyed.
FileOptionsDialog::~FileOptionsDialog()
{
    ShadowDialogWidget* shadowWindow = shadow();
    if (!shadowWindow)
        return;
    shadowWindow->clearTarget();
    setParent(shadowWindow->parentWidget(), windowFlags());
    shadowWindow->setParent(nullptr);
    shadowWindow->deleteLater();
}

// Null once the destructor has reparented the dialog away from its shadow.
ShadowDialogWidget* FileOptionsDialog::shadow() const
{
    return qobject_cast<ShadowDialogWidget*>(parentWidget());
}

QToolButton* FileOptionsDialog::addTitleBarButton(const char* iconPrefix)
{
    auto* button = new QToolButton(this);
    button->setFocusPolicy(Qt::NoFocus);
    setTitleBarIcon(button, iconPrefix);
    return button;
}

// Tries the bundled icon sizes in ascending order and stops at the first missing file; if the
// 48-pixel file is absent, 64 and larger are not tried even if present. Both %1 take the size, and
// spaces are removed afterwards, so a product name with spaces maps to a file name without them.
void FileOptionsDialog::loadDialogIcon()
{
    const QString pattern = QStringLiteral(":/appicon/Resources/") + productDisplayName()
        + QStringLiteral("_%1x%1.png");
    for (int side : {16, 24, 32, 48, 64, 96, 128, 256}) {
        const QString path = pattern.arg(side).remove(QLatin1Char(' '));
        if (!QFile::exists(path))
            break;
        appIcon.addFile(path, QSize(side, side));
    }
}

// Records the zone under the point for the next press and shows its cursor; returns whether the
// point lies in a resize zone. Without the EdgeResize bit the zone is always NoResizeZone.
bool FileOptionsDialog::updateResizeZone(const QPoint& localPos)
{
    const ResizeZone zone = (titleBits & EdgeResize) ? resizeZoneAt(localPos, contentsRect(), currentScale())
                                                     : NoResizeZone;
    resizeZone = zone;
    setCursor(resizeCursor(zone));
    return zone != NoResizeZone;
}

// Applies the mouse movement since the previous step. When a size limit stops an edge, the
// reference point and the real cursor are both shifted by the overshoot, so the next delta is
// measured from where the cursor was put rather than from where the mouse went.
void FileOptionsDialog::resizeStep(const QPoint& globalPos)
{
    QPoint overshoot;
    const QRect target = resizedGeometry(ResizeZone(resizeZone), geometry(), minimumSize(), maximumSize(),
                                         globalPos - lastGlobalPos, &overshoot);
    if (overshoot.isNull()) {
        lastGlobalPos = globalPos;
    } else {
        lastGlobalPos = globalPos + overshoot;
        QCursor::setPos(lastGlobalPos);
    }
    setGeometry(target);
}

// Hover events never reach QDialog::event; during a resize they are swallowed so the zone and
// cursor stay fixed until release.
bool FileOptionsDialog::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        if (resizing)
            return true;
        return updateResizeZone(static_cast<QHoverEvent*>(event)->pos());
    default:
        return QDialog::event(event);
    }
}

// Only the left button counts. A press in a resize zone starts resizing from its global position;
// otherwise, with DragMove, the local press point becomes the anchor that mouseMoveEvent keeps
// under the cursor.
void FileOptionsDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (updateResizeZone(event->pos())) {
        resizing = true;
        lastGlobalPos = event->globalPos();
    } else if (!resizing && (titleBits & DragMove)) {
        pressPos = event->pos();
        setCursor(Qt::ArrowCursor);
    }
}

// Moving by the cursor's offset from pressPos keeps the pressed point under the cursor: a press at
// (50,10) followed by a move reported at (60,15) shifts the dialog by (10,5).
void FileOptionsDialog::mouseMoveEvent(QMouseEvent* event)
{
    if ((titleBits & EdgeResize) && resizing)
        resizeStep(event->globalPos());
    else if (titleBits & DragMove)
        move(pos() + event->pos() - pressPos);
}

// Ends any resize on left release; the zone is worked out again on the next hover.
void FileOptionsDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    resizing = false;
    setCursor(Qt::ArrowCursor);
}

// Toggles between the primary screen's available area and the geometry saved when maximising; the
// size is kept as a rectangle at the origin and translated by the saved position on restore. The
// button icon swaps between the restore and maximise images. If the saved size is invalid, restore
// clears the flag but leaves geometry and icon as they are.
void FileOptionsDialog::maximizeWindow()
{
    if (!maximized) {
        maximized = true;
        savedSize = QRect(QPoint(0, 0), size());
        savedPos = pos();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            setGeometry(
                QRect(QPoint(area.left() + 3, area.top() + 3), QPoint(area.right() + 20, area.bottom() + 20)));
        }
        setTitleBarIcon(maximizeButton, "skin/top-icon-restoresize");
        return;
    }
    maximized = false;
    if (!savedSize.isValid())
        return;
    setGeometry(savedSize.translated(savedPos));
    setTitleBarIcon(maximizeButton, "skin/top-icon-maxw");
}

void FileOptionsDialog::closeWindow()
{
    close();
}

// Does nothing when there is no menu button or it has no menu. The menu is sized to its hint, then
// placed and popped up with its top-left at the button's bottom-left corner in global coordinates.
void FileOptionsDialog::buttonMenuClick()
{
    QMenu* menu = menuButton ? menuButton->menu() : nullptr;
    if (!menu)
        return;
    menu->resize(menu->sizeHint());
    const QPoint where = menuButton->mapToGlobal(QPoint(0, menuButton->height()));
    menu->move(where);
    menu->popup(where);
}

// Lays the existing buttons out right to left in the order close, maximise, menu, with no gap for
// a missing one; at scale 1 and width 400 with all three, their x positions are 376, 352 and 328,
// each 16 pixels square at y 6.
void FileOptionsDialog::placeTitleBarButtons()
{
    const int side = scaledInt(titleButtonSide);
    const int top = scaledInt(6);
    int slot = 1;  // counted from the right, 24 pixels (at scale 1) apart
    for (QToolButton* button : {closeButton, maximizeButton, menuButton}) {
        if (!button)
            continue;
        button->setGeometry(width() - scaledInt(24 * slot), top, side, side);
        ++slot;
    }
}

// The title text must end 4 scaled pixels left of the leftmost button; with the layout above that
// limit is 324. Without buttons it is the dialog's width.
int FileOptionsDialog::titleTextRightLimit() const
{
    int limit = width();
    for (const QToolButton* button : {closeButton, maximizeButton, menuButton}) {
        if (button)
            limit = std::min(limit, button->x() - scaledInt(4));
    }
    return limit;
}

// The text gets the smaller of the bar width left beside the icon space and the room before the
// buttons, never below zero, and is elided at the right when it does not fit. The baseline centres
// the font's height in the title bar, one pixel lower. Bold is switched off on the painter again
// before returning.
void FileOptionsDialog::paintTitleText(QPainter& painter, int textLeft, int iconSquare)
{
    const int titleHeight = scaledInt(titleBarHeight);
    QFont font = QApplication::font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Style::extendedColor(Style::WindowTitle, QColor()));
    const QFontMetrics metrics(font);
    // The width the title bar leaves, and never under the title-bar buttons.
    const int barWidth = width() - 2 * iconSquare - scaledInt(8);
    const int available = std::max(0, std::min(barWidth, titleTextRightLimit() - textLeft));
    const QString text = metrics.elidedText(windowTitle(), Qt::ElideRight, available);
    painter.drawText(textLeft, metrics.ascent() + (titleHeight - metrics.height()) / 2 + 1, text);
    font.setBold(false);
    painter.setFont(font);
}

// The preferences dialog is recognised by its exact class name and gets a smooth gradient from
// title to body colour. Other dialogs get two stops 0.001 apart at the title bar's bottom: a
// 30-pixel title in a 300-pixel dialog puts them at 0.099 and 0.101, so the colour changes almost
// sharply there. Clamping keeps both stops within 0..1 when the title bar is as tall as the dialog
// or taller.
void FileOptionsDialog::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    const int radius = int(std::lround(8 * currentScale()));
    const int titleHeight = scaledInt(titleBarHeight);
    const bool isPreferences = QLatin1String(metaObject()->className()) == QLatin1String(preferencesClassName);
    const DialogColours colours = dialogColours(this, isPreferences);

    QLinearGradient fill(0, 0, 0, h);
    if (isPreferences) {
        fill.setColorAt(0, colours.title);
        fill.setColorAt(1, colours.body);
    } else {
        const double step = double(titleHeight) / h;
        fill.setColorAt(0, colours.title);
        fill.setColorAt(std::clamp(step - 0.001, 0.0, 1.0), colours.title);
        fill.setColorAt(std::clamp(step + 0.001, 0.0, 1.0), colours.body);
        fill.setColorAt(1, colours.body);
    }

    QPainter painter(this);
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colours.border, 1));
    painter.setBrush(fill);
    // The half-pixel inset puts the one-pixel pen on pixel centres so the antialiased border stays
    // inside the widget; the painter's earlier antialiasing setting is restored afterwards.
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);

    // Without an app icon the text starts at 11 at scale 1; with one, a 21-pixel square is centred
    // vertically in the title bar and the text starts 4 pixels past it. iconSquare also narrows
    // the width paintTitleText allows.
    const int margin = scaledInt(8);
    int iconSquare = margin;
    int textLeft = margin - 1 + scaledInt(4);
    if (titleBits & AppIcon) {
        iconSquare = scaledInt(21);
        const QRect square(margin, (titleHeight - iconSquare) / 2, iconSquare, iconSquare);
        appIcon.paint(&painter, square, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        textLeft = square.x() + square.width() + scaledInt(4);
    }
    if (titleBits & TitleText)
        paintTitleText(painter, textLeft, iconSquare);
    // The separator under the title bar is drawn only when titleBits shares a bit with
    // drawnTitleBarBits.
    if (titleBits & drawnTitleBarBits) {
        painter.setPen(Style::extendedColor(Style::TabBorder, QColor()));
        painter.drawLine(0, titleHeight - 1, w - 1, titleHeight - 1);
    }
    event->accept();
}

// Keeps the shadow window wrapped around the dialog's new position.
void FileOptionsDialog::moveEvent(QMoveEvent* event)
{
    if (ShadowDialogWidget* shadowWindow = shadow())
        shadowWindow->followTarget();
    QDialog::moveEvent(event);
}

// The shadow follows the new size, and the title-bar buttons are re-placed from the new right edge
// after the base handling.
void FileOptionsDialog::resizeEvent(QResizeEvent* event)
{
    if (ShadowDialogWidget* shadowWindow = shadow())
        shadowWindow->followTarget();
    QDialog::resizeEvent(event);
    placeTitleBarButtons();
}

// Centres over the window largestVisibleWindow picks, this dialog excluded; a 1000-pixel-wide
// window and a 450-pixel dialog give an x offset of 275. With no visible window it centres on the
// primary screen's available area, and with neither it stays put.
void FileOptionsDialog::centreOnLargestWindow()
{
    if (const QWidget* window = largestVisibleWindow(this)) {
        const QPoint topLeft = window->mapToGlobal(QPoint(0, 0));
        move(topLeft
             + QPoint(int(std::lround((window->width() - width()) / 2.0)),
                      int(std::lround((window->height() - height()) / 2.0))));
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    }
}

// The shadow is shown before the dialog, and its geometry update waits until control returns to
// the event loop; with the shadow as the timer's context, the call is dropped if the shadow is
// deleted first. The dialog is centred before the base show handling.
void FileOptionsDialog::showEvent(QShowEvent* event)
{
    if (ShadowDialogWidget* shadowWindow = shadow()) {
        shadowWindow->show();
        QTimer::singleShot(0, shadowWindow, [shadowWindow] { shadowWindow->followTarget(); });
    }
    centreOnLargestWindow();
    QDialog::showEvent(event);
}

// Hiding the dialog hides its shadow with it.
void FileOptionsDialog::hideEvent(QHideEvent* event)
{
    if (ShadowDialogWidget* shadowWindow = shadow())
        shadowWindow->hide();
    QDialog::hideEvent(event);
}

}  // namespace Orvel::GUI
