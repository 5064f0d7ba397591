// Drag-to-step for spin boxes: a Control-drag over the line edit steps the
// spin box by the horizontal distance.
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

using namespace Orvel::Style;

namespace {

// Each test stores the spin box under test in spin, so TearDown can end any drag on it. Tests that
// build a second box keep it in a local variable.
class SpinBoxDrag : public ::testing::Test {
protected:
    // Every test runs on the Classic level at scale 1.0.
    void SetUp() override { style = installLevel(Level::Classic, 1.0); }

    // Ends any drag and disarms the mode, which all styles share.
    void TearDown() override
    {
        // When no test set spin, there is nothing to release, and the edit() call below would
        // dereference a null pointer.
        if (spin) {
            mouse(QEvent::MouseButtonRelease, 0, Qt::NoModifier);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(edit(), &leave);
        }
    }

    // Values run from 0 to 1000 and start at 500, so steps in either direction stay in range. The
    // style filters the inner line edit directly, and the tests also call its eventFilter by hand.
    std::unique_ptr<QSpinBox> makeSpinBox()
    {
        auto box = std::make_unique<QSpinBox>();
        box->setRange(0, 1000);
        box->setValue(500);
        box->findChild<QLineEdit*>()->installEventFilter(style);
        return box;
    }

    // Defaults to the fixture's spin box when no other box is given.
    QLineEdit* edit(QSpinBox* box = nullptr) { return (box ? box : spin.get())->findChild<QLineEdit*>(); }

    // Sends a mouse event with the left button to the line edit; returns
    // whether the style consumed it.
    bool mouse(QEvent::Type type, int x, Qt::KeyboardModifiers modifiers, QSpinBox* box = nullptr)
    {
        // A move carries no changed button. Press and move report the left button as held, and
        // release reports none.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // Only x varies; the fixed y of 5 keeps every event on the same row of the line edit.
        QMouseEvent event(type, QPointF(x, 5), button, buttons, modifiers);
        return style->eventFilter(edit(box), &event);
    }

    OrvelStyle* style = nullptr;
    std::unique_ptr<QSpinBox> spin;
};

// After a Control press at x 10, a move to 25 steps by 15 to 515, and moving back to 20 gives 510.
// A second move to 20 changes nothing and is not consumed. After release, a plain move is passed
// on and the value stays 510.
TEST_F(SpinBoxDrag, ControlDragStepsByTheDistance)
{
    spin = makeSpinBox();
    // Hovering with Control held, before any press, already replaces the I-beam cursor.
    mouse(QEvent::MouseMove, 10, Qt::ControlModifier);
    EXPECT_NE(edit()->cursor().shape(), Qt::IBeamCursor);
    mouse(QEvent::MouseButtonPress, 10, Qt::ControlModifier);
    EXPECT_TRUE(mouse(QEvent::MouseMove, 25, Qt::ControlModifier));
    EXPECT_EQ(spin->value(), 515);
    EXPECT_TRUE(mouse(QEvent::MouseMove, 20, Qt::ControlModifier));
    EXPECT_EQ(spin->value(), 510);
    EXPECT_FALSE(mouse(QEvent::MouseMove, 20, Qt::ControlModifier));
    mouse(QEvent::MouseButtonRelease, 20, Qt::ControlModifier);

    EXPECT_FALSE(mouse(QEvent::MouseMove, 40, Qt::NoModifier));
    EXPECT_EQ(edit()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(spin->value(), 510);
}

// Without Control, the style passes on the move and the value stays 500.
TEST_F(SpinBoxDrag, PlainDragDoesNotStep)
{
    spin = makeSpinBox();
    mouse(QEvent::MouseMove, 10, Qt::NoModifier);
    mouse(QEvent::MouseButtonPress, 10, Qt::NoModifier);
    EXPECT_FALSE(mouse(QEvent::MouseMove, 30, Qt::NoModifier));
    EXPECT_EQ(spin->value(), 500);
}

TEST_F(SpinBoxDrag, SwitchedOffPerSpinBox)
{
    spin = makeSpinBox();
    // The switch is a property on the spin box itself, not on its line edit.
    spin->setProperty(WidgetProperty::globalSliderModeDisable, true);
    mouse(QEvent::MouseMove, 10, Qt::ControlModifier);
    mouse(QEvent::MouseButtonPress, 10, Qt::ControlModifier);
    EXPECT_FALSE(mouse(QEvent::MouseMove, 30, Qt::ControlModifier));
    EXPECT_EQ(spin->value(), 500);
}

// The drag starts on a second box, which is deleted mid-drag. Later moves over the remaining box
// must not be consumed and must not step it.
TEST_F(SpinBoxDrag, DeletingTheSpinBoxMidDragIsSafe)
{
    auto dragged = makeSpinBox();
    spin = makeSpinBox();
    mouse(QEvent::MouseMove, 10, Qt::ControlModifier, dragged.get());
    mouse(QEvent::MouseButtonPress, 10, Qt::ControlModifier, dragged.get());
    dragged.reset();
    EXPECT_FALSE(mouse(QEvent::MouseMove, 30, Qt::ControlModifier));
    EXPECT_EQ(spin->value(), 500);
}

// The box is shown and the real cursor is placed over the line edit, since arming from the
// keyboard depends on where the cursor is. The press is not consumed, but the move from 10 to 14
// steps to 504. Releasing Control restores the I-beam, and an auto-repeated Control press (the
// true argument) does not arm the mode again.
TEST_F(SpinBoxDrag, ControlKeyOverTheLineEditArmsTheMode)
{
    spin = makeSpinBox();
    spin->resize(120, 30);
    spin->show();
    QCursor::setPos(edit()->mapToGlobal(edit()->rect().center()));
    ASSERT_TRUE(edit()->rect().contains(edit()->mapFromGlobal(QCursor::pos())));

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    style->eventFilter(spin.get(), &press);
    EXPECT_NE(edit()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_FALSE(mouse(QEvent::MouseButtonPress, 10, Qt::ControlModifier));
    EXPECT_TRUE(mouse(QEvent::MouseMove, 14, Qt::ControlModifier));
    EXPECT_EQ(spin->value(), 504);
    mouse(QEvent::MouseButtonRelease, 14, Qt::ControlModifier);

    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    style->eventFilter(spin.get(), &release);
    EXPECT_EQ(edit()->cursor().shape(), Qt::IBeamCursor);

    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    style->eventFilter(spin.get(), &repeated);
    EXPECT_EQ(edit()->cursor().shape(), Qt::IBeamCursor);
}

}  // namespace
