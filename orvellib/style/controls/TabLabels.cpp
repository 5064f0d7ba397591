/*
 * Draws a whole tab (shape and label) or its label alone, in a classic and a modern variant. The
 * whole-tab entries send the shape and label controls back through the style's drawControl. A
 * selected tab is drawn in a bold font with the bar's current text elided to fit; the classic
 * variant does this only for triangular shapes. The label entries rotate the painter for vertical
 * tabs and take the text and icon rectangles from the style's tab layout. They then draw the icon
 * pixmap and the text. Each entry returns false when the option is not a QStyleOptionTab and true
 * otherwise.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/support/TabShapeKinds.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>

namespace Orvel::Style::Controls {
namespace {

void drawShapeAndLabel(const DrawContext& c, const QStyleOption* option)
{
    // The shape goes first so that the label paints over the shape's fill.
    c.style->drawControl(QStyle::CE_TabBarTabShape, option, c.painter, c.widget);
    c.style->drawControl(QStyle::CE_TabBarTabLabel, option, c.painter, c.widget);
}

// A selected tab: its shape and label drawn with a bold font, the bar's
// current text elided to the label's width in that font.
void drawBoldTab(const DrawContext& c, const QStyleOptionTab& tab)
{
    // Saving here and restoring at the end keeps the bold font from reaching whatever the caller
    // draws next on this painter.
    c.painter->save();
    QFont bold = c.painter->font();
    bold.setWeight(QFont::Bold);
    c.painter->setFont(bold);
    // Only a QTabBar widget can supply the current tab's text and elide mode; any other widget
    // gets the option drawn unchanged, still in bold.
    if (const auto* bar = qobject_cast<const QTabBar*>(c.widget)) {
        QStyleOptionTab copy(tab);
        // The width comes from the text sub-rectangle of the unmodified option, and the elision
        // uses bold metrics because bold glyphs are wider than the ones the width was laid out
        // for.
        const int width = c.style->subElementRect(QStyle::SE_TabBarTabText, &tab, c.widget).width();
        copy.text = QFontMetrics(bold).elidedText(bar->tabText(bar->currentIndex()), bar->elideMode(), width,
                                                  Qt::TextShowMnemonic);
        drawShapeAndLabel(c, &copy);
    } else {
        drawShapeAndLabel(c, &tab);
    }
    c.painter->restore();
}

// Rotates the painter so that a vertical tab's label runs along the tab.
void rotateForVerticalTab(QPainter* painter, const QStyleOptionTab& tab)
{
    // East tabs move the origin to the top-right corner and turn x downwards; the others move it
    // to the bottom-left corner and turn x upwards. For a rect at (10,20) of size 30x100 on the
    // east, the origin lands at (40,20) and the 100-pixel length becomes the new x range.
    const QRect& r = tab.rect;
    if (tab.shape == QTabBar::RoundedEast || tab.shape == QTabBar::TriangularEast) {
        painter->translate(r.x() + r.width(), r.y());
        painter->rotate(90);
    } else {
        painter->translate(r.x(), r.y() + r.height());
        painter->rotate(-90);
    }
}

enum class LabelLevel { Classic, Modern };

void drawTabLabel(const DrawContext& c, const QStyleOptionTab& tab, LabelLevel level)
{
    QStyleOptionTab copy(tab);
    // The mnemonic underline is hidden whenever the style hint says shortcuts are not underlined.
    const bool hide = !c.style->styleHint(QStyle::SH_UnderlineShortcut, &tab, c.widget);
    const bool vertical = isVerticalTab(tab.shape);
    c.painter->save();
    // Rotation comes before layout because for vertical tabs the layout returns rectangles placed
    // at the origin with width and height swapped, which only fit the rotated frame.
    if (vertical)
        rotateForVerticalTab(c.painter, tab);
    QRect textRect;
    QRect iconRect;
    const auto* modern = qobject_cast<const ModernStyle*>(c.style);
    // The modern layout is used only when the style really is a ModernStyle; any other style falls
    // back to the classic layout even at the modern level.
    if (level == LabelLevel::Modern && modern) {
        // When the parent carries the rawDialogTabs property, the icon is laid out at 32x24 scaled
        // by the context's scale.
        if (c.widget && boolProperty(c.widget->parentWidget(), WidgetProperty::rawDialogTabs))
            copy.iconSize = QSize(Scaled::trunc(32, c.scale), Scaled::trunc(24, c.scale));
        modern->tabLayout(&copy, c.widget, &textRect, &iconRect);
        // The modern text rectangle is raised by a fixed 3 pixels, which is not scaled.
        textRect.setTop(textRect.top() - 3);
    } else {
        c.style->classicTabLayout(&copy, c.widget, &textRect, &iconRect);
    }
    const bool enabled = tab.state.testFlag(QStyle::State_Enabled);
    const bool sel = tab.state.testFlag(QStyle::State_Selected);
    if (!copy.icon.isNull()) {
        // The icon mode follows the enabled flag and the icon state follows selection, the same
        // choice the layout uses for actualSize, so the pixmap matches the icon rectangle.
        const QPixmap pixmap = copy.icon.pixmap(copy.iconSize, enabled ? QIcon::Normal : QIcon::Disabled,
                                                sel ? QIcon::On : QIcon::Off);
        c.painter->drawPixmap(iconRect.topLeft(), pixmap);
    }
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (hide)
        flags |= Qt::TextHideMnemonic;
    // Only a selected tab at the modern level uses HighlightedText; every other case draws in
    // WindowText.
    const QPalette::ColorRole role = level == LabelLevel::Modern && sel ? QPalette::HighlightedText
                                                                        : QPalette::WindowText;
    c.style->drawItemText(c.painter, textRect, flags, tab.palette, enabled, tab.text, role);
    c.painter->restore();
}

}  // namespace

// Only a selected triangular tab gets the bold treatment; selected rounded tabs are drawn like
// unselected ones.
bool classicTab(const DrawContext& c)
{
    const auto* tab = optionCast<QStyleOptionTab>(c.option, 3);
    if (!tab)
        return false;
    if (isTriangularTab(tab->shape) && tab->state.testFlag(QStyle::State_Selected))
        drawBoldTab(c, *tab);
    else
        drawShapeAndLabel(c, tab);
    return true;
}

// Every selected tab is drawn bold here, whatever its shape.
bool modernTab(const DrawContext& c)
{
    const auto* tab = optionCast<QStyleOptionTab>(c.option, 3);
    if (!tab)
        return false;
    if (tab->state.testFlag(QStyle::State_Selected))
        drawBoldTab(c, *tab);
    else
        drawShapeAndLabel(c, tab);
    return true;
}

// Draws only the label with the classic layout and the WindowText role.
bool classicTabLabel(const DrawContext& c)
{
    const auto* tab = optionCast<QStyleOptionTab>(c.option, 3);
    if (!tab)
        return false;
    drawTabLabel(c, *tab, LabelLevel::Classic);
    return true;
}

bool modernTabLabel(const DrawContext& c)
{
    const auto* tab = optionCast<QStyleOptionTab>(c.option, 3);
    if (!tab)
        return false;
    drawTabLabel(c, *tab, LabelLevel::Modern);
    return true;
}

}  // namespace Orvel::Style::Controls
