/*
 * Exercises the frameless dialog machinery: title-bar button placement, rounded painting, resize
 * zones and geometry clamping, the drop-shadow widget, dragging, centring, maximising, long
 * titles, the layout margin helper and the recursive Gaussian blur. The DialogGeometry fixture
 * runs its tests at style scales 1.0 and 1.5. It applies the ModernLightShadow style and then sets
 * the OrvelStyle's own scale, and it resets the scale to 1.0 afterwards. Expected positions are
 * written as unscaled values passed through scaled(), which truncates the same way the dialog's
 * sizes do.
 */
#include "orvellib/gui/dialogs/DialogEdges.h"
#include "orvellib/gui/dialogs/FileOptionsDialog.h"
#include "orvellib/gui/dialogs/RoundedRegion.h"
#include "orvellib/gui/dialogs/ShadowDialogWidget.h"
#include "orvellib/gui/dialogs/TitleBarMargin.h"
#include "orvellib/gui/effects/RecursiveGaussianBlur.h"
#include "orvellib/style/ApplyStyle.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleSelection.h"
#include "orvellib/style/support/ExtendedColor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Orvel::GUI;

class DialogGeometry : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        Orvel::Style::applyStyle(Orvel::Style::createStyle(QStringLiteral("ModernLightShadow")), 1.0);
        // The offscreen screen allows no scale above 1; set the style's own.
        qobject_cast<Orvel::Style::OrvelStyle*>(QApplication::style())->setScale(GetParam());
    }
    // Restores scale 1.0 so that tests outside the fixture start from the unscaled style.
    void TearDown() override { qobject_cast<Orvel::Style::OrvelStyle*>(QApplication::style())->setScale(1.0); }

    // Truncates toward zero: at scale 1.5, scaled(27) is 40 and scaled(16) is 24.
    static int scaled(double v) { return int(v * GetParam()); }
};

TEST_P(DialogGeometry, TitleBarButtonsSitAtTheRight)
{
    // Buttons are laid out from the right in steps of scaled(24): close, then maximize, then menu.
    // Each is scaled(16) square and scaled(6) from the top; at scale 1.5 the close button is at x
    // = 300 - 36 = 264.
    FileOptionsDialog dialog(nullptr, CloseButton | MaximizeButton | MenuButton | TitleText);
    dialog.resize(300, 200);
    dialog.show();
    const int side = scaled(16);
    EXPECT_EQ(dialog.titleBarCloseButton()->geometry(), QRect(300 - scaled(24), scaled(6), side, side));
    EXPECT_EQ(dialog.titleBarMaximizeButton()->geometry(), QRect(300 - scaled(48), scaled(6), side, side));
    EXPECT_EQ(dialog.titleBarMenuButton()->geometry(), QRect(300 - scaled(72), scaled(6), side, side));

    // Without a maximize button the menu button moves into that slot, and the maximize accessor
    // returns null.
    FileOptionsDialog closeAndMenu(nullptr, CloseButton | MenuButton);
    closeAndMenu.resize(300, 200);
    closeAndMenu.show();
    EXPECT_EQ(closeAndMenu.titleBarMenuButton()->x(), 300 - scaled(48));
    EXPECT_EQ(closeAndMenu.titleBarMaximizeButton(), nullptr);
}

TEST_P(DialogGeometry, BodyIsRoundedWithASeparatorUnderTheTitleBar)
{
    // The dialog is grabbed without being shown. The rounding leaves the corners transparent while
    // the middle is opaque.
    FileOptionsDialog dialog(nullptr, DragMove | AppIcon | TitleText | CloseButton);
    dialog.resize(300, 200);
    const QImage image = dialog.grab().toImage();
    ASSERT_EQ(image.size(), QSize(300, 200));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(299, 199)), 0);
    EXPECT_EQ(qAlpha(image.pixel(150, 100)), 255);

    // The separator is the last row of a title bar scaled(27) high: row 26 at scale 1 and row 39
    // at scale 1.5. Ten rows lower, the body colour shows.
    const int separator = scaled(27) - 1;
    const QColor line = Orvel::Style::extendedColor(Orvel::Style::TabBorder, QColor());
    const QColor body = Orvel::Style::extendedColor(Orvel::Style::WindowBase, QColor());
    EXPECT_EQ(QColor(image.pixel(150, separator)).rgb(), line.rgb());
    EXPECT_EQ(QColor(image.pixel(150, separator + 10)).rgb(), body.rgb());
}

TEST_P(DialogGeometry, EdgeZonesFollowTheScaleOnlyAtTheCorners)
{
    const QRect contents(1, 1, 298, 198);  // a 300 x 200 dialog with margins 1
    // m is the corner size rounded to nearest: 8 at scale 1 and 12 at scale 1.5. The side zones
    // run from x = 1 to 10 at both scales, so only the corner probe moves with m.
    const int m = int(std::lround(8 * GetParam()));
    EXPECT_EQ(resizeZoneAt(QPoint(0, 100), contents, GetParam()), NoResizeZone);
    EXPECT_EQ(resizeZoneAt(QPoint(1, 100), contents, GetParam()), LeftEdge);
    EXPECT_EQ(resizeZoneAt(QPoint(10, 100), contents, GetParam()), LeftEdge);
    EXPECT_EQ(resizeZoneAt(QPoint(11, 100), contents, GetParam()), NoResizeZone);
    EXPECT_EQ(resizeZoneAt(QPoint(150, 1), contents, GetParam()), TopEdge);
    EXPECT_EQ(resizeZoneAt(QPoint(290, 100), contents, GetParam()), RightEdge);
    EXPECT_EQ(resizeZoneAt(QPoint(150, 190), contents, GetParam()), BottomEdge);
    // Half of m along the top edge still counts as the corner: x = 5 at scale 1 and x = 7 at scale
    // 1.5.
    EXPECT_EQ(resizeZoneAt(QPoint(1 + m / 2, 1), contents, GetParam()), TopLeftCorner);
    EXPECT_EQ(resizeZoneAt(QPoint(297, 1), contents, GetParam()), TopRightCorner);
    EXPECT_EQ(resizeZoneAt(QPoint(1, 197), contents, GetParam()), BottomLeftCorner);
    EXPECT_EQ(resizeZoneAt(QPoint(297, 197), contents, GetParam()), BottomRightCorner);
    EXPECT_EQ(resizeCursor(TopLeftCorner), Qt::SizeFDiagCursor);
    EXPECT_EQ(resizeCursor(LeftEdge), Qt::SizeHorCursor);
}

// Every TEST_P above runs once per listed scale.
INSTANTIATE_TEST_SUITE_P(Scales, DialogGeometry, ::testing::Values(1.0, 1.5));

TEST(DialogResize, EdgesStopAtTheLimitsAndTellTheOvershoot)
{
    const QRect start(100, 100, 300, 200);
    QPoint overshoot;
    // The start width is 300 and the maximum is 350, so dragging the right edge by 80 gains only
    // 50. The overshoot of -30 tells how far the mouse went past the limit.
    const QRect wider = resizedGeometry(RightEdge, start, QSize(200, 100), QSize(350, 400), QPoint(80, 0),
                                        &overshoot);
    EXPECT_EQ(wider, QRect(100, 100, 350, 200));
    EXPECT_EQ(overshoot, QPoint(-30, 0));

    // A drag of (150, 90) would make the rectangle 150 x 110. The minimum of 200 x 150 stops it at
    // a move of (100, 50), so the overshoot is (100 - 150, 50 - 90) = (-50, -40), and the
    // bottom-right corner stays fixed.
    const QRect shrunk = resizedGeometry(TopLeftCorner, start, QSize(200, 150), QSize(500, 500), QPoint(150, 90),
                                         &overshoot);
    EXPECT_EQ(shrunk.right(), start.right());
    EXPECT_EQ(shrunk.bottom(), start.bottom());
    EXPECT_EQ(shrunk.size(), QSize(200, 150));
    EXPECT_EQ(overshoot, QPoint(-50, -40));  // the mouse goes back onto the edges

    // With no zone, the rectangle is returned as it was and the overshoot is reset to zero.
    EXPECT_EQ(resizedGeometry(NoResizeZone, start, QSize(), QSize(999, 999), QPoint(5, 5), &overshoot), start);
    EXPECT_EQ(overshoot, QPoint(0, 0));
}

TEST(ShadowDialog, CoversMarginsAroundTheDialogAndHidesWithIt)
{
    QWidget parent;
    FileOptionsDialog dialog(&parent, CloseButton);
    // The shadow is a separate widget in the dialog's parent, with margins of 4 on the left and
    // top and 10 on the right and bottom.
    ShadowDialogWidget* shadow = dialog.shadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->objectName(), QStringLiteral("JustShadow"));
    EXPECT_EQ(shadow->contentsMargins(), QMargins(4, 4, 10, 10));
    EXPECT_EQ(shadow->parentWidget(), &parent);

    dialog.resize(200, 100);
    dialog.show();
    dialog.move(150, 120);
    EXPECT_TRUE(shadow->isVisible());
    // The shadow reaches 4 pixels above and left of the dialog and 10 pixels below and right: from
    // (146, 116) to (359, 229).
    EXPECT_EQ(shadow->geometry(), QRect(QPoint(146, 116), QPoint(150 + 199 + 10, 120 + 99 + 10)));

    const QImage image = shadow->grab().toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // Probes the dialog's centre (100, 50), offset by the 4-pixel margin and 3 more pixels. The
    // blurred shadow there must have an alpha above 60 and at most 96.
    const int darkest = qAlpha(image.pixel(4 + 3 + 100, 4 + 3 + 50));
    EXPECT_GT(darkest, 60);
    EXPECT_LE(darkest, 96);

    dialog.resize(300, 150);
    // The shadow grows with the dialog by 4 + 10 = 14 in each direction, and the next grab paints
    // at the new size.
    EXPECT_EQ(shadow->size(), QSize(300 + 14, 150 + 14));
    EXPECT_EQ(shadow->grab().size(), QSize(300 + 14, 150 + 14));

    dialog.hide();
    EXPECT_FALSE(shadow->isVisible());
}

// Sends a mouse event with the left button to a widget at a local position.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local)
{
    // Move events report no button that changed, but keep the left button held in the buttons
    // state, as during a drag.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

TEST(ShadowDialog, DragsByTheBodyAndResizesFromTheEdges)
{
    FileOptionsDialog dialog(nullptr, DragMove | EdgeResize);
    dialog.setMaximumWidth(340);
    dialog.show();
    dialog.setGeometry(100, 100, 300, 200);

    // A press in the body and a move of (10, 10) drag the whole dialog by that amount.
    sendMouse(&dialog, QEvent::MouseButtonPress, QPoint(150, 100));
    sendMouse(&dialog, QEvent::MouseMove, QPoint(160, 110));
    sendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(160, 110));
    EXPECT_EQ(dialog.geometry(), QRect(110, 110, 300, 200));

    // The right edge follows the mouse up to the maximum width.
    sendMouse(&dialog, QEvent::MouseButtonPress, QPoint(295, 100));
    // Pressing at x = 295 lands in the right-edge zone; moving 20 to the right widens the dialog
    // from 300 to 320.
    sendMouse(&dialog, QEvent::MouseMove, QPoint(315, 100));
    EXPECT_EQ(dialog.geometry(), QRect(110, 110, 320, 200));
    sendMouse(&dialog, QEvent::MouseMove, QPoint(395, 100));
    // The further move would make the dialog 400 wide, but setMaximumWidth(340) caps it.
    EXPECT_EQ(dialog.geometry(), QRect(110, 110, 340, 200));
    sendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(395, 100));
}

TEST(ShadowDialog, DialogIsCentredOnTheLargestWindowOrTheScreen)
{
    FileOptionsDialog alone(nullptr, CloseButton);
    alone.resize(200, 100);
    alone.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Without a parent, the dialog is centred in the primary screen's available area, with the
    // halves rounded down by integer division.
    EXPECT_EQ(alone.pos(), area.topLeft() + QPoint((area.width() - 200) / 2, (area.height() - 100) / 2));
    alone.hide();

    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    window.show();
    FileOptionsDialog dialog(&window, CloseButton);
    dialog.resize(200, 100);
    dialog.show();
    // The 200 x 100 dialog sits at ((400 - 200) / 2, (300 - 100) / 2) = (100, 100) from the parent
    // window's top-left.
    EXPECT_EQ(dialog.pos(), window.mapToGlobal(QPoint(0, 0)) + QPoint(100, 100));
}

TEST(ShadowDialog, MaximiseAndRestore)
{
    FileOptionsDialog dialog(nullptr, MaximizeButton);
    dialog.setGeometry(50, 60, 200, 100);
    dialog.titleBarMaximizeButton()->click();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(dialog.isMaximized());
    // The maximised geometry starts 3 pixels inside the available area's top-left and ends 20
    // pixels beyond its bottom-right. The second click restores the geometry saved before.
    EXPECT_EQ(dialog.geometry(),
              QRect(QPoint(area.left() + 3, area.top() + 3), QPoint(area.right() + 20, area.bottom() + 20)));
    dialog.titleBarMaximizeButton()->click();
    EXPECT_FALSE(dialog.isMaximized());
    EXPECT_EQ(dialog.geometry(), QRect(50, 60, 200, 100));
}

TEST(ShadowDialog, MaximisesThroughTheSlotWithoutAMaximiseButton)
{
    FileOptionsDialog dialog(nullptr, CloseButton);
    dialog.setGeometry(50, 60, 200, 100);
    // maximizeWindow is invoked by name, so it must stay a slot or an invokable method. A second
    // call toggles back to the saved geometry.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "maximizeWindow"));
    EXPECT_TRUE(dialog.isMaximized());
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "maximizeWindow"));
    EXPECT_FALSE(dialog.isMaximized());
    EXPECT_EQ(dialog.geometry(), QRect(50, 60, 200, 100));
}

TEST(ShadowDialog, LongTitleEndsBeforeTheButtons)
{
    Orvel::Style::applyStyle(Orvel::Style::createStyle(QStringLiteral("ModernLightShadow")), 1.0);
    FileOptionsDialog dialog(nullptr, TitleText | CloseButton);
    // The 200-character title is far wider than the dialog. The close button is hidden, so any
    // non-body pixel in columns 276 to 291 can only be title text.
    dialog.setWindowTitle(QString(200, QLatin1Char('W')));
    dialog.resize(300, 120);
    dialog.titleBarCloseButton()->hide();
    const QImage image = dialog.grab().toImage();
    const QRgb body = QColor(image.pixel(150, 80)).rgb();
    int textPixels = 0;
    for (int y = 2; y < 25; ++y)
        for (int x = 300 - 24; x < 300 - 8; ++x)
            textPixels += QColor(image.pixel(x, y)).rgb() != body;
    EXPECT_EQ(textPixels, 0);
    int titlePixels = 0;
    // The title must still paint somewhere in columns 20 to 199.
    for (int y = 2; y < 25; ++y)
        for (int x = 20; x < 200; ++x)
            titlePixels += QColor(image.pixel(x, y)).rgb() != body;
    EXPECT_GT(titlePixels, 0);
}

TEST(DialogHelpers, TitleBarMarginAndRoundedRegion)
{
    QWidget widget;
    auto* layout = new QHBoxLayout(&widget);
    layout->setContentsMargins(1, 2, 3, 4);
    // Flags with no title-bar element leave the margins unchanged. MaximizeButton adds 27 to the
    // top margin (2 becomes 29), and a null layout is accepted.
    addTitleBarMargin(layout, DragMove | EdgeResize);
    EXPECT_EQ(layout->contentsMargins(), QMargins(1, 2, 3, 4));
    addTitleBarMargin(layout, MaximizeButton);
    EXPECT_EQ(layout->contentsMargins(), QMargins(1, 29, 3, 4));
    addTitleBarMargin(nullptr, MaximizeButton);

    // An empty rectangle gives an empty region. A 100 x 60 region loses its corner pixel but keeps
    // the middle of its top edge.
    EXPECT_TRUE(roundedRegion(QRect()).isEmpty());
    const QRegion region = roundedRegion(QRect(0, 0, 100, 60));
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_TRUE(region.contains(QPoint(50, 30)));
    EXPECT_TRUE(region.contains(QPoint(50, 0)));
}

TEST(RecursiveGaussianBlur, KeepsFlatAreasAndSpreadsEdgesSymmetrically)
{
    for (float sigma : {1.0f, 4.0f, 10.0f}) {
        // For each sigma, the coefficients must sum to 1 within 1e-5, so a flat area keeps its
        // level through the recursion.
        const GaussianCoefficients c = gaussianCoefficients(sigma);
        EXPECT_NEAR(c.g + c.d1 + c.d2 + c.d3, 1.0f, 1e-5f) << sigma;
    }
    // The plane holds a 16 x 16 square of value 96 at 24 to 39. Columns 20 and 43 lie four pixels
    // outside it on either side, so equal values there show a symmetric spread, and comparing a
    // row with a column checks that both directions agree.
    QImage plane(64, 64, QImage::Format_Grayscale8);
    plane.fill(0);
    for (int y = 24; y < 40; ++y)
        for (int x = 24; x < 40; ++x)
            plane.scanLine(y)[x] = 96;
    blurAlphaPlane(plane, 4.0f);
    EXPECT_EQ(plane.scanLine(0)[0], 0);
    EXPECT_GT(plane.scanLine(31)[31], 40);
    EXPECT_GT(plane.scanLine(31)[20], 0);  // spread past the edge
    EXPECT_NEAR(plane.scanLine(31)[20], plane.scanLine(31)[43], 2);
    EXPECT_NEAR(plane.scanLine(20)[31], plane.scanLine(31)[20], 2);
}

}  // namespace
