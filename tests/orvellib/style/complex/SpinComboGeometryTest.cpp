// Spin-box and combo-box sub-control rectangles of the levels: the layout
// tables, and where the public rectangles and hit tests put a click.
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/complex/ComboBoxGeometry.h"
#include "orvellib/style/complex/SpinBoxGeometry.h"
#include "orvellib/style/WidgetProperties.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

using S = QStyle;

// Builds a rectangle from inclusive corner pixels, so right and bottom are the last covered
// columns and rows: corners(41, 0, 59, 9) is 19 wide and 10 high, because QRect(QPoint, QPoint)
// gives width as right − left + 1.
QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// One expected spin-box sub-control rectangle; the same row type serves both the classic and the
// modern layout tables.
struct SpinRow {
    const char* what;
    QRect rect;
    Qt::LayoutDirection direction;
    double scale;
    // layoutOf copies this flag into both the buttons and the downArrow inputs, so a single row
    // type fits either layout function.
    bool shown;  // classic: the step buttons; modern: the down arrow
    S::SubControl sub;
    QRect expected;
};

// Every row gets a frame width of 2; only the rectangle, direction, scale and the shown flag vary
// between rows.
SpinBoxLayoutInput layoutOf(const SpinRow& row)
{
    SpinBoxLayoutInput in;
    in.rect = row.rect;
    in.direction = row.direction;
    in.frameWidth = 2;
    in.scale = row.scale;
    in.buttons = row.shown;
    in.downArrow = row.shown;
    return in;
}

// At scale 1 the classic buttons fill the last 19 columns of a 60-wide box. Up takes rows 0–9 and
// down takes rows 10–20. The edit field is inset by the frame width of 2 and stops at column 40,
// just before the buttons. At 1.5 the column widens to 27 (33–59), and at 2 to 37 (23–59). Right
// to left mirrors the column to 0–18. Without buttons, both button rectangles are empty and the
// edit field reaches column 57.
TEST(SpinBoxGeometry, ClassicButtonsAndEditField)
{
    const QRect box(0, 0, 60, 21);
    const auto ltr = Qt::LeftToRight;
    const auto rtl = Qt::RightToLeft;
    const SpinRow rows[] = {
        {"up", box, ltr, 1, true, S::SC_SpinBoxUp, corners(41, 0, 59, 9)},
        {"down", box, ltr, 1, true, S::SC_SpinBoxDown, corners(41, 10, 59, 20)},
        {"edit field", box, ltr, 1, true, S::SC_SpinBoxEditField, corners(2, 2, 40, 18)},
        {"frame", box, ltr, 1, true, S::SC_SpinBoxFrame, box},
        {"odd width at 1.5", box, ltr, 1.5, true, S::SC_SpinBoxUp, corners(33, 0, 59, 9)},
        {"width made odd at 2", box, ltr, 2, true, S::SC_SpinBoxDown, corners(23, 10, 59, 20)},
        {"edit field at 2", box, ltr, 2, true, S::SC_SpinBoxEditField, corners(2, 2, 22, 18)},
        {"up, right to left", box, rtl, 1, true, S::SC_SpinBoxUp, corners(0, 0, 18, 9)},
        {"down, right to left", box, rtl, 1, true, S::SC_SpinBoxDown, corners(0, 10, 18, 20)},
        {"edit field, right to left", box, rtl, 1, true, S::SC_SpinBoxEditField, corners(19, 2, 57, 18)},
        {"offset box, up", QRect(10, 5, 60, 21), ltr, 1, true, S::SC_SpinBoxUp, corners(51, 5, 69, 14)},
        {"offset box, down", QRect(10, 5, 60, 21), ltr, 1, true, S::SC_SpinBoxDown, corners(51, 15, 69, 25)},
        {"no buttons, up", box, ltr, 1, false, S::SC_SpinBoxUp, QRect()},
        {"no buttons, down", box, ltr, 1, false, S::SC_SpinBoxDown, QRect()},
        {"no buttons, edit field", box, ltr, 1, false, S::SC_SpinBoxEditField, corners(2, 2, 57, 18)},
        {"no buttons, frame", box, ltr, 1, false, S::SC_SpinBoxFrame, box},
    };
    // Each case is checked on its own; the row's description is streamed into the failure message
    // to identify it.
    for (const SpinRow& row : rows)
        EXPECT_EQ(classicSpinBoxRect(layoutOf(row), row.sub), row.expected) << row.what;
}

// Here the modern down arrow is a 24 × 24 square starting at x 83, so it reaches column 106, past
// the 100-wide box. At scale 2 it starts at 67, and right to left it starts at −7. The last row
// shows the square is placed from the origin: a box at (5, 5) still yields (83, 0). The up button
// is always empty here.
TEST(SpinBoxGeometry, ModernDownArrowOrNoButtons)
{
    const QRect box(0, 0, 100, 24);
    const auto ltr = Qt::LeftToRight;
    const auto rtl = Qt::RightToLeft;
    const SpinRow rows[] = {
        {"no arrow: no up button", box, ltr, 1, false, S::SC_SpinBoxUp, QRect()},
        {"no arrow: no down button", box, ltr, 1, false, S::SC_SpinBoxDown, QRect()},
        {"no arrow: edit field", box, ltr, 1, false, S::SC_SpinBoxEditField, corners(2, 0, 97, 21)},
        {"no arrow: frame", box, ltr, 1, false, S::SC_SpinBoxFrame, box},
        {"arrow: no up button", box, ltr, 1, true, S::SC_SpinBoxUp, QRect()},
        {"arrow: square past the right edge", box, ltr, 1, true, S::SC_SpinBoxDown, QRect(83, 0, 24, 24)},
        {"arrow: edit field", box, ltr, 1, true, S::SC_SpinBoxEditField, corners(8, 0, 81, 21)},
        {"arrow at 2", box, ltr, 2, true, S::SC_SpinBoxDown, QRect(67, 0, 24, 24)},
        {"arrow, right to left", box, rtl, 1, true, S::SC_SpinBoxDown, QRect(-7, 0, 24, 24)},
        {"arrow, right to left: edit field", box, rtl, 1, true, S::SC_SpinBoxEditField, corners(18, 0, 91, 21)},
        {"arrow square counted from the origin", QRect(5, 5, 100, 24), ltr, 1, true, S::SC_SpinBoxDown,
         QRect(83, 0, 24, 24)},
    };
    for (const SpinRow& row : rows)
        EXPECT_EQ(modernSpinBoxRect(layoutOf(row), row.sub), row.expected) << row.what;
}

// One expected combo-box sub-control rectangle for the classic or the modern layout function.
struct ComboRow {
    const char* what;
    bool modern;
    Qt::LayoutDirection direction;
    double scale;
    S::SubControl sub;
    // std::nullopt means the layout function places nothing for this sub-control, so the installed
    // style falls back to Qt.
    std::optional<QRect> expected;  // empty: left to Qt
};

// At scale 1 the classic arrow area spans columns 81–99 of a 100 × 22 box. At scale 2 it widens to
// 61–99. The modern arrow is inset one pixel (83–98, rows 1–20), and the modern frame is the whole
// box.
TEST(ComboBoxGeometry, ArrowAreaAndEditField)
{
    const auto ltr = Qt::LeftToRight;
    const auto rtl = Qt::RightToLeft;
    const ComboRow rows[] = {
        {"classic arrow: 19 wide", false, ltr, 1, S::SC_ComboBoxArrow, corners(81, 0, 99, 21)},
        {"classic edit field", false, ltr, 1, S::SC_ComboBoxEditField, corners(2, 2, 78, 19)},
        {"classic arrow at 2: 39 wide", false, ltr, 2, S::SC_ComboBoxArrow, corners(61, 0, 99, 21)},
        {"classic arrow, right to left", false, rtl, 1, S::SC_ComboBoxArrow, corners(0, 0, 18, 21)},
        {"classic edit field, right to left", false, rtl, 1, S::SC_ComboBoxEditField, corners(21, 2, 97, 19)},
        {"classic frame is Qt's", false, ltr, 1, S::SC_ComboBoxFrame, std::nullopt},
        {"classic popup: not the layout's", false, ltr, 1, S::SC_ComboBoxListBoxPopup, std::nullopt},
        {"modern arrow", true, ltr, 1, S::SC_ComboBoxArrow, corners(83, 1, 98, 20)},
        {"modern edit field", true, ltr, 1, S::SC_ComboBoxEditField, corners(2, 2, 83, 19)},
        {"modern arrow at 1.5", true, ltr, 1.5, S::SC_ComboBoxArrow, corners(75, 2, 98, 19)},
        {"modern arrow, right to left", true, rtl, 1, S::SC_ComboBoxArrow, corners(1, 1, 16, 20)},
        {"modern frame is the box", true, ltr, 1, S::SC_ComboBoxFrame, QRect(0, 0, 100, 22)},
        {"modern popup: not the layout's", true, ltr, 1, S::SC_ComboBoxListBoxPopup, std::nullopt},
    };
    // Every row uses the same 100 × 22 box and a frame width of 2; the modern flag picks which
    // layout function is compared.
    for (const ComboRow& row : rows) {
        ComboBoxLayoutInput in;
        in.rect = QRect(0, 0, 100, 22);
        in.direction = row.direction;
        in.frameWidth = 2;
        in.scale = row.scale;
        EXPECT_EQ(row.modern ? modernComboBoxRect(in, row.sub) : classicComboBoxRect(in, row.sub), row.expected)
            << row.what;
    }
}

// Both step directions are enabled and all four sub-controls are requested, so no button rectangle
// is empty merely because stepping is off.
QStyleOptionSpinBox spinOption(QRect rect, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QStyleOptionSpinBox o;
    o.rect = rect;
    o.direction = direction;
    o.state = S::State_Enabled;
    o.frame = true;
    o.subControls = S::SC_SpinBoxFrame | S::SC_SpinBoxEditField | S::SC_SpinBoxUp | S::SC_SpinBoxDown;
    o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return o;
}

// The classic buttons and edit field share the box without overlapping, in
// both directions and at every scale.
TEST(SpinBoxGeometry, ClassicPiecesTileTheBox)
{
    // The classic level is reinstalled at each scale, and the returned style is the one queried,
    // so each check sees the scale it names.
    for (const double scale : {1.0, 1.5, 2.0}) {
        const OrvelStyle* style = installLevel(Level::Classic, scale);
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const auto o = spinOption(QRect(0, 0, 90, 31), direction);
            const QRect up = style->subControlRect(S::CC_SpinBox, &o, S::SC_SpinBoxUp);
            const QRect down = style->subControlRect(S::CC_SpinBox, &o, S::SC_SpinBoxDown);
            const QRect edit = style->subControlRect(S::CC_SpinBox, &o, S::SC_SpinBoxEditField);
            const char* name = direction == Qt::LeftToRight ? "left to right" : "right to left";
            // The union of the two buttons must be a full-height column exactly as wide as the up
            // button, at the right end left to right and at x 0 right to left; a gap or overhang
            // between the buttons would change this union.
            EXPECT_EQ(up | down, QRect(direction == Qt::LeftToRight ? 90 - up.width() : 0, 0, up.width(), 31))
                << name << " at " << scale;
            EXPECT_FALSE(up.intersects(down)) << name << " at " << scale;
            EXPECT_FALSE(edit.intersects(up | down)) << name << " at " << scale;
            // The edit field must stay inside the option's rectangle as well as off the buttons.
            EXPECT_TRUE(o.rect.contains(edit)) << name << " at " << scale;
        }
    }
    installQtStyle();
}

// One hit-test case; property, when set, is switched on as a dynamic property of the widget passed
// to the style.
struct HitRow {
    const char* what;
    Level level;
    const char* property;  // set true on the widget, or null
    QPoint point;
    S::SubControl expected;
};

// A click lands on a step button only where one is drawn: the modern box
// without its arrow has none. Qt asks for the frame before the edit field,
// so every point off the buttons is the frame.
TEST(SpinBoxGeometry, HitTestFindsOnlyVisibleButtons)
{
    const HitRow rows[] = {
        {"classic up", Level::Classic, nullptr, QPoint(95, 3), S::SC_SpinBoxUp},
        {"classic down", Level::Classic, nullptr, QPoint(95, 20), S::SC_SpinBoxDown},
        {"classic edit field", Level::Classic, nullptr, QPoint(30, 12), S::SC_SpinBoxFrame},
        {"modern right edge", Level::Modern, nullptr, QPoint(99, 12), S::SC_SpinBoxFrame},
        {"modern left edge", Level::Modern, nullptr, QPoint(0, 12), S::SC_SpinBoxFrame},
        {"modern middle", Level::Modern, nullptr, QPoint(50, 12), S::SC_SpinBoxFrame},
        {"dark shadow right edge", Level::DarkShadow, nullptr, QPoint(99, 12), S::SC_SpinBoxFrame},
        {"modern arrow", Level::Modern, WidgetProperty::spinBoxDownArrow, QPoint(95, 12), S::SC_SpinBoxDown},
        {"modern beside the arrow", Level::Modern, WidgetProperty::spinBoxDownArrow, QPoint(50, 12),
         S::SC_SpinBoxFrame},
        {"dark shadow arrow", Level::DarkShadow, WidgetProperty::spinBoxDownArrow, QPoint(95, 12),
         S::SC_SpinBoxDown},
    };
    // A fresh widget is made per row, so a property set for one row never leaks into the next. The
    // widget is passed to the hit test so the style can read that property.
    for (const HitRow& row : rows) {
        const OrvelStyle* style = installLevel(row.level, 1);
        QWidget widget;
        if (row.property)
            widget.setProperty(row.property, true);
        const auto o = spinOption(QRect(0, 0, 100, 24));
        EXPECT_EQ(style->hitTestComplexControl(S::CC_SpinBox, &o, row.point, &widget), row.expected) << row.what;
    }
    installQtStyle();
}

// SC_All requests every sub-control, so none is left out of the rectangles being compared.
QStyleOptionComboBox comboOption(QRect rect)
{
    QStyleOptionComboBox o;
    o.rect = rect;
    o.state = S::State_Enabled;
    o.subControls = S::SC_All;
    return o;
}

// Sub-controls a level does not place come from Qt's common style, also on
// the modern levels, whose base is the classic level; so does the popup of an
// option without a combo box.
TEST(ComboBoxGeometry, UnplacedSubControlsAreQtsOnEveryLevel)
{
    // Qt's common style is the reference; its popup rectangle is computed once and compared
    // against each level.
    QCommonStyle common;
    const auto o = comboOption(QRect(0, 0, 120, 22));
    const QRect popup = common.subControlRect(S::CC_ComboBox, &o, S::SC_ComboBoxListBoxPopup);
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 1);
        EXPECT_EQ(style->subControlRect(S::CC_ComboBox, &o, S::SC_ComboBoxListBoxPopup), popup)
            << levelName(level);
    }
    // The classic level's frame rectangle must also equal Qt's common style for the same option.
    const OrvelStyle* classic = installLevel(Level::Classic, 1);
    EXPECT_EQ(classic->subControlRect(S::CC_ComboBox, &o, S::SC_ComboBoxFrame),
              common.subControlRect(S::CC_ComboBox, &o, S::SC_ComboBoxFrame));
    installQtStyle();
}

// An opened popup list wider than its box grows towards the end of the
// text: rightwards from a left-to-right box's left edge, leftwards from a
// right-to-left box's right edge. So it does where Qt widens the list after
// the style's rectangle, for a box narrower than its items (squeezed).
TEST(ComboBoxGeometry, PopupGrowsTowardsTheEndOfTheText)
{
    // Only the modern level at scale 2 is checked, in both directions, at the size hint and when
    // squeezed.
    installLevel(Level::Modern, 2);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const bool squeezed : {false, true}) {
            SCOPED_TRACE(testing::Message() << (direction == Qt::LeftToRight ? "left to right" : "right to left")
                                            << (squeezed ? ", squeezed" : ", at its size hint"));
            QComboBox box;
            box.setLayoutDirection(direction);
            box.addItem(QStringLiteral("Oil on canvas"));
            box.ensurePolished();
            const QSize hint = box.sizeHint();
            // Halving the hinted width makes the box narrower than its item text, so Qt widens the
            // popup after taking the style's rectangle.
            box.resize(squeezed ? hint.width() / 2 : hint.width(), hint.height());
            // The box is centred on the primary screen's available area, so neither screen edge
            // pushes the popup away from the box's edges.
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            box.move(screen.center() - box.rect().center());
            box.showPopup();
            // The popup window's geometry is read while it is shown, before hidePopup closes it.
            const QRect popup = box.view()->window()->geometry();
            box.hidePopup();
            // The box's rectangle in global coordinates, comparable with the popup window's
            // geometry.
            const QRect boxOnScreen(box.mapToGlobal(QPoint(0, 0)), box.size());
            EXPECT_GT(popup.width(), box.width());
            // Left to right, the popup keeps the box's left edge; right to left, it keeps the
            // right edge, so the extra width grows towards the end of the text.
            if (direction == Qt::LeftToRight)
                EXPECT_EQ(popup.left(), boxOnScreen.left());
            else
                EXPECT_EQ(popup.right(), boxOnScreen.right());
        }
    }
    // Reinstalling Qt's style keeps the level installed here from affecting later tests.
    installQtStyle();
}

}  // namespace
