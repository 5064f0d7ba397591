/*
 * Lets a Control-drag over a spin box's line edit step its value. The style's event filter passes
 * events here; handleSpinBoxDragEvent keeps only mouse, enter/leave and key events and sends
 * line-edit events and spin-box key events to separate handlers. One process-wide SliderModeState
 * carries the mode between calls. Control arms the mode, a left press while armed starts a drag,
 * each move steps by the pixels moved, and release ends it.
 */
#include "orvellib/style/polish/SpinBoxDragMode.h"

#include "orvellib/style/resources/StyleCursor.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/WidgetProperties.h"

#include <QAbstractSpinBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace Orvel::Style {
namespace {

// armed means Control is held with the pointer over a line edit, pressed that the left button is
// down, and active the spin box being dragged; the QPointer turns null if that spin box is
// destroyed mid-drag.
struct SliderModeState {
    QCursor sliderCursor {Qt::PointingHandCursor};
    bool sliderCursorMade = false;
    double cursorScale = 0.0;
    QCursor textCursor {Qt::IBeamCursor};
    bool armed = false;
    bool pressed = false;
    QPointer<QAbstractSpinBox> active;
    int lastX = 0;
};

// Shared by all style objects and kept until the process ends.
SliderModeState& sliderMode()
{
    static auto* state = new SliderModeState;
    return *state;
}

bool isDragEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

// Rebuilds the slider cursor only on the first call or when styleScale() changes, e.g. from 1.0 to
// 1.5; otherwise the cached cursor is kept.
void refreshSliderCursor(SliderModeState& state)
{
    const double scale = styleScale();
    if (state.sliderCursorMade && state.cursorScale == scale)
        return;
    state.sliderCursor = styleCursor("slider_cursor.svg", 18, 6, QSize(-1, -1));
    state.sliderCursorMade = true;
    state.cursorScale = scale;
}

void showModeCursor(SliderModeState& state, QWidget* lineEdit)
{
    lineEdit->setCursor(state.armed ? state.sliderCursor : state.textCursor);
}

bool dragAllowed(const QAbstractSpinBox* spinBox)
{
    return spinBox && !boolProperty(spinBox, WidgetProperty::globalSliderModeDisable);
}

bool handleLineEditEvent(SliderModeState& state, QLineEdit* lineEdit, QAbstractSpinBox* spinBox, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The press is never consumed, so the line edit still handles it; only an armed press
        // starts a drag, recording the spin box and the start x.
        state.pressed = true;
        if (state.armed) {
            state.active = spinBox;
            state.lastX = mouse->pos().x();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        state.pressed = false;
        // Release ends any drag; if Control was let go during it, the slider cursor stayed and is
        // swapped back here.
        state.active = nullptr;
        if (!state.armed)
            lineEdit->setCursor(state.textCursor);
        return false;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!state.pressed) {
            // Without a press, Control is re-read from each move, so the mode also follows Control
            // changes that reached no key handler here.
            const bool armed = mouse->modifiers().testFlag(Qt::ControlModifier);
            if (armed != state.armed) {
                state.armed = armed;
                showModeCursor(state, lineEdit);
            }
            return false;
        }
        if (!state.active)
            return false;
        const int x = mouse->pos().x();
        if (x == state.lastX)
            return false;
        // The step is the signed pixel distance: lastX 10 and x 14 give stepBy(4), and moving back
        // to 10 gives stepBy(-4); returning true keeps the move from the line edit.
        const int delta = x - state.lastX;
        state.lastX = x;
        state.active->stepBy(delta);
        return true;
    }
    case QEvent::Enter:
        // Enter carries no modifiers, so the application's current keyboard state decides whether
        // to arm.
        if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)) {
            state.armed = true;
            if (!state.active)
                lineEdit->setCursor(state.sliderCursor);
        }
        return false;
    case QEvent::Leave:
        if (state.armed) {
            state.armed = false;
            if (!state.active)
                lineEdit->setCursor(state.textCursor);
        }
        return false;
    default:
        return false;
    }
}

void handleSpinBoxKey(SliderModeState& state, QAbstractSpinBox* spinBox, QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    // Auto-repeat is skipped so holding Control toggles nothing, and only a pointer inside the
    // line edit changes the mode.
    if (key->key() != Qt::Key_Control || key->isAutoRepeat())
        return;
    auto* lineEdit = spinBox->findChild<QLineEdit*>();
    if (!lineEdit || !lineEdit->rect().contains(lineEdit->mapFromGlobal(QCursor::pos())))
        return;
    state.armed = event->type() == QEvent::KeyPress;
    if (!state.active)
        showModeCursor(state, lineEdit);
}

}  // namespace

bool handleSpinBoxDragEvent(QObject* watched, QEvent* event)
{
    if (!isDragEvent(event->type()))
        return false;
    SliderModeState& state = sliderMode();
    refreshSliderCursor(state);

    if (auto* lineEdit = qobject_cast<QLineEdit*>(watched)) {
        auto* spinBox = qobject_cast<QAbstractSpinBox*>(lineEdit->parentWidget());
        if (dragAllowed(spinBox))
            return handleLineEditEvent(state, lineEdit, spinBox, event);
        return false;
    }
    auto* spinBox = qobject_cast<QAbstractSpinBox*>(watched);
    if (dragAllowed(spinBox) && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        handleSpinBoxKey(state, spinBox, event);
    return false;
}

}  // namespace Orvel::Style
