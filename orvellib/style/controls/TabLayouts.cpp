/*
 * Computes where a tab's text and icon go, shared by the classic and modern styles through
 * layoutTab. The text rectangle starts from the option rect and is stretched or shifted vertically
 * by the tab bar's shift and spacing metrics. It is then narrowed by the room for the side buttons
 * and the icon. Horizontal tabs are mirrored for right-to-left layouts with visualRect. Vertical
 * tabs keep unmirrored rectangles at the origin with width and height swapped, matching a painter
 * the label drawer has already rotated. The style entry points ignore a null option, and layoutTab
 * skips null output pointers.
 */
#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/TabShapeKinds.h"
#include "orvellib/style/WidgetProperties.h"

#include <QStyleOptionTab>
#include <QWidget>

#include <algorithm>

namespace Orvel::Style {
namespace {

enum class TabLevel { Classic, Modern };

// The room a tab button takes from the text: u alone without a button.
int buttonPad(const QSize& button, bool vertical, int u)
{
    // A button with either dimension below 1 counts as absent.
    if (button.width() < 1 || button.height() < 1)
        return u;
    // For a vertical tab the button's height runs along the tab. A 16x16 button with u of 4 takes
    // 16 + 2*4 = 24 pixels.
    return (vertical ? button.height() : button.width()) + 2 * u;
}

bool iconOnTheLeft(const QWidget* widget)
{
    return widget && boolProperty(widget->parentWidget(), WidgetProperty::leftTabHeaderIcon);
}

void layoutTab(const QStyle* style, TabLevel level, const QStyleOptionTab* option, const QWidget* widget,
               QRect* textRect, QRect* iconRect)
{
    QRect tr = option->rect;
    const bool vertical = isVerticalTab(option->shape);
    // Width and height are swapped and the origin moved to zero, so every later step works along x
    // as if the tab were horizontal.
    if (vertical)
        tr = QRect(0, 0, tr.height(), tr.width());
    int vShift = style->pixelMetric(QStyle::PM_TabBarTabShiftVertical, option, widget);
    const int hShift = style->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, option, widget);
    const int hSpace = style->pixelMetric(QStyle::PM_TabBarTabHSpace, option, widget);
    const int vSpace = style->pixelMetric(QStyle::PM_TabBarTabVSpace, option, widget);
    // Triangular tabs get a fixed 2-pixel minimum pad; others get half the horizontal tab space.
    const int hPad = isTriangularTab(option->shape) ? 2 : hSpace / 2;
    // South tabs shift in the opposite vertical direction from north tabs.
    if (isSouthTab(option->shape))
        vShift = -vShift;

    // A selected rounded tab at the classic level skips the vertical shift and instead loses
    // hShift from its right edge; every other tab is moved by vShift.
    const bool selectedRounded = level == TabLevel::Classic && !isTriangularTab(option->shape)
        && option->state.testFlag(QStyle::State_Selected);
    if (selectedRounded) {
        tr.setTop(tr.top() - vSpace / 2);
        tr.setRight(tr.right() - hShift);
    } else {
        tr.setTop(tr.top() + vShift - vSpace / 2);
    }
    tr.setBottom(tr.bottom() + vSpace / 2);

    // The unit gap follows the style scale and is truncated, so a scale of 1.5 gives 6 and a scale
    // of 0.5 gives 2.
    const int u = int(4 * styleScale());
    int lp = buttonPad(option->leftButtonSize, vertical, u);
    const int rp = buttonPad(option->rightButtonSize, vertical, u);

    QRect icon;
    if (!option->icon.isNull()) {
        QSize size = option->iconSize;
        // An invalid icon size falls back to a square of the small-icon metric.
        if (!size.isValid()) {
            const int extent = style->pixelMetric(QStyle::PM_SmallIconSize, option, widget);
            size = QSize(extent, extent);
        }
        // The rectangle uses the icon's actual size, which can be smaller than the size asked for.
        const QSize a = option->icon.actualSize(
            size, option->state.testFlag(QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled,
            option->state.testFlag(QStyle::State_Selected) ? QIcon::On : QIcon::Off);
        // At the modern level the icon is centred along the tab unless the parent sets
        // leftTabHeaderIcon; the classic level always puts it after the left button pad.
        const bool centred = level == TabLevel::Modern && !iconOnTheLeft(widget);
        const int left = centred ? (tr.left() + tr.right()) / 2 - a.width() / 2 : tr.left() + lp;
        // The icon is centred across the tab and then moved down one pixel. With a top of 0, a
        // bottom of 23 and a 16-pixel icon, the top is 11 - 8 + 1 = 4.
        icon = QRect(left, (tr.top() + tr.bottom()) / 2 - a.height() / 2 + 1, a.width(), a.height());
        if (!vertical)
            icon = QStyle::visualRect(option->direction, option->rect, icon);
        // The text is pushed past the icon by its width plus one gap, even when the modern level
        // has centred the icon.
        lp += u + a.width();
    }

    if (level == TabLevel::Classic) {
        // The classic level never pads below hPad. The modern level turns any pad under 3 into 2,
        // which happens only when u itself is below 3.
        tr.setLeft(tr.left() + std::max(hPad, lp));
        tr.setRight(tr.right() - std::max(hPad, rp));
    } else {
        tr.setLeft(tr.left() + (lp < 3 ? 2 : lp));
        tr.setRight(tr.right() - (rp < 3 ? 2 : rp));
    }
    // Vertical tabs are not mirrored, since their rectangle lives in the rotated frame and not in
    // option->rect.
    if (!vertical)
        tr = QStyle::visualRect(option->direction, option->rect, tr);
    if (textRect)
        *textRect = tr;
    if (iconRect)
        *iconRect = icon;
}

}  // namespace

// A null option leaves both output rectangles untouched.
void OrvelStyle::classicTabLayout(const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
                                  QRect* iconRect) const
{
    if (option)
        layoutTab(this, TabLevel::Classic, option, widget, textRect, iconRect);
}

void ModernStyle::tabLayout(const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
                            QRect* iconRect) const
{
    if (option)
        layoutTab(this, TabLevel::Modern, option, widget, textRect, iconRect);
}

void ModernDarkShadow::tabLayout(const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
                                 QRect* iconRect) const
{
    if (option)
        layoutTab(this, TabLevel::Modern, option, widget, textRect, iconRect);
}

}  // namespace Orvel::Style
