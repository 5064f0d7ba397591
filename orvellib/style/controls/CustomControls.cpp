/*
 * Draws the library's own elements: tool-bar panels, popup panels, colour buttons, header tabs,
 * colour swatches and colour markers. Each has level-specific entry points, and every public
 * drawer returns true, even when it draws nothing for lack of a widget or a matching option.
 * Panels fill their area and then, when the option marks a handle, draw one through the style's
 * own handle primitive. The modern popup panels paint a drop shadow under a rounded, outlined
 * body. The three header-tab levels share one open outline path, and swatches and markers read the
 * library's own option types.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/gui/effects/DropShadow.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/support/StylePens.h"
#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace Orvel::Style::Controls {
namespace {

using Id = ExtendedColorId;

bool inFloatingDock(const QWidget* widget)
{
    // Walks the whole parent chain and matches by class name, so any widget nested inside a
    // floating dock counts.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->inherits("Orvel::GUI::FloatingDock"))
            return true;
    }
    return false;
}

// Whether the option asks for a handle: the library's own panel option says
// so, and a complex option keeps the mark in its active sub-controls. Other
// options have no handle.
bool marksHandle(const QStyleOption* option)
{
    // The library's own panel option is tried first; its handle flag decides alone.
    if (const auto* panel = ownOptionCast<StyleOptionToolBarPanel>(option))
        return panel->handle;
    if (const auto* complex = qstyleoption_cast<const QStyleOptionComplex*>(option))
        return (int(complex->activeSubControls) & 0xff) == 1;
    return false;
}

void drawPanelHandle(const DrawContext& c)
{
    if (!marksHandle(c.option))
        return;
    const QRect handle = c.style->subElementRect(QStyle::SE_ToolBarHandle, c.option, c.widget);
    // An invalid handle rectangle draws nothing.
    if (!handle.isValid())
        return;
    // The copy differs only in its rectangle, so the handle primitive keeps the panel's palette
    // and state.
    QStyleOption copy(*c.option);
    copy.rect = handle;
    c.style->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &copy, c.painter, c.widget);
}

int roundedScale()
{
    // The style's scale rounded to whole pixels, used as a pen width and as the empty pattern's
    // size.
    return Scaled::roundAway(styleScale());
}

}  // namespace

bool classicToolBarPanel(const DrawContext& c)
{
    // Without a widget nothing is drawn, yet the element counts as handled.
    if (!c.widget)
        return true;
    // The fill always uses the Active Window colour, whatever the panel's state.
    c.painter->fillRect(c.option->rect, c.option->palette.color(QPalette::Active, QPalette::Window));
    drawPanelHandle(c);
    return true;
}

bool modernToolBarPanel(const DrawContext& c)
{
    if (!c.widget)
        return true;
    {
        const PainterStateGuard guard(c.painter, true);
        // The panel comes from the widget's contents rectangle, not the option's, and leaves int(5
        // × scale) unpainted at the bottom. Pen and brush share the colour, so the 4-pixel rounded
        // corners show no outline.
        const QRect panel = c.widget->contentsRect().adjusted(0, 0, 0, -Scaled::trunc(5, c.scale));
        const QColor window = c.option->palette.color(QPalette::Active, QPalette::Window);
        c.painter->setRenderHint(QPainter::Antialiasing, true);
        c.painter->setPen(window);
        c.painter->setBrush(window);
        c.painter->drawRoundedRect(panel, 4, 4);
    }
    drawPanelHandle(c);
    return true;
}

bool darkShadowToolBarPanel(const DrawContext& c)
{
    if (!c.widget)
        return true;
    {
        const PainterStateGuard guard(c.painter, true);
        // Here only the truncated scale is left free at the bottom.
        const QRect panel = c.widget->contentsRect().adjusted(0, 0, 0, -Scaled::trunc(c.scale));
        const QColor fill = c.ext(Id::ToolBarBackground, c.option->palette.color(QPalette::Window));
        c.painter->setRenderHint(QPainter::Antialiasing, true);
        c.painter->setPen(fill);
        c.painter->setBrush(fill);
        // Corners are rounded, 8 × scale, only inside a floating dock; docked panels stay square.
        if (inFloatingDock(c.widget)) {
            const double radius = 8 * styleScale();
            c.painter->drawRoundedRect(panel, radius, radius);
        } else {
            c.painter->drawRect(panel);
        }
    }
    drawPanelHandle(c);
    return true;
}

bool classicPopupPanel(const DrawContext& c)
{
    if (!c.widget)
        return true;
    const PainterStateGuard guard(c.painter, true);
    if (const auto* frame = optionCast<QStyleOptionFrame>(c.option, 3))
        QApplication::style()->drawPrimitive(QStyle::PE_FrameMenu, frame, c.painter, c.widget);
    // The fill and border span the widget's own size; the −1 adjustment puts the 1-pixel border on
    // the last row and column.
    const QRect r(0, 0, c.widget->width(), c.widget->height());
    c.painter->fillRect(r, c.appExt(Id::WindowBase, QColor()));
    c.painter->setBrush(Qt::NoBrush);
    c.painter->setPen(c.appExt(Id::ComboBoxFrameColor, QColor()));
    c.painter->drawRect(r.adjusted(0, 0, -1, -1));
    return true;
}

namespace {

void drawShadowedPopup(const DrawContext& c, int shadow, int blur, double radius, const QColor& pen,
                       const QColor& brush)
{
    const PainterStateGuard guard(c.painter, true);
    // The body is shrunk by the shadow size at the right and bottom to leave room for the shadow;
    // the half-pixel inset centres the 1-pixel antialiased outline on pixel centres.
    const QRect r(0, 0, c.widget->width() - shadow, c.widget->height() - shadow);
    GUI::paintDropShadow(c.painter, r, shadow, blur, 0.3);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    c.painter->setPen(pen);
    c.painter->setBrush(brush);
    c.painter->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace

bool modernPopupPanel(const DrawContext& c)
{
    // The modern level uses fixed sizes: shadow 4, blur 6, radius 6, with no scaling.
    if (c.widget)
        drawShadowedPopup(c, 4, 6, 6, c.appExt(Id::WindowBorder, QColor()),
                          c.appExt(Id::ViewportBackground, QColor()));
    return true;
}

bool darkShadowPopupPanel(const DrawContext& c)
{
    if (!c.widget)
        return true;
    // The dark-shadow level scales them: k is the shadow size, and r serves as both blur and
    // corner radius.
    const int k = Scaled::roundAway(c.style->scaled(4));
    const int r = Scaled::roundAway(c.style->scaled(6));
    const QPalette& pal = c.option->palette;
    // The brush is chosen in order: Window for a news container, else the combo-box colour for a
    // text popup, else Base.
    const QColor brush = c.boolProperty(WidgetProperty::newsWidgetsContainer) ? pal.color(QPalette::Window)
        : c.boolProperty(WidgetProperty::txtPopup) ? c.ext(Id::ComboboxNormalColor, QColor())
                                                   : pal.color(QPalette::Base);
    drawShadowedPopup(c, k, r, r, pal.color(QPalette::Midlight), brush);
    return true;
}

namespace {

QBrush colorButtonBrush(const DrawContext& c, const StyleOptionColorButton& button, int pw)
{
    // Disabled shows plain Window; an enabled button without a colour shows the style's empty
    // pattern.
    if (!c.widget->isEnabled())
        return c.widget->palette().brush(QPalette::Window);
    if (button.hasColor)
        return button.color;
    return QBrush(c.style->emptyPattern(pw));
}

void drawColorButton(const DrawContext& c, bool modern)
{
    const auto* button = colorButtonOption(c.option);
    if (!button || !c.widget)
        return;
    const PainterStateGuard guard(c.painter, true);
    const int pw = roundedScale();
    const double radius = 4 * styleScale();
    const QRectF r(button->rect);
    const QPalette& pal = c.widget->palette();
    QPainter* p = c.painter;
    p->setRenderHint(QPainter::Antialiasing, true);
    // Swatch form: the fill is inset 1.5 pw, the outline 0.5 pw. E.g. pw = 1 and a 20-pixel
    // rectangle give a fill from 1.5 to 18.5 and an outline centred on the outermost pixels.
    // Classic corners are square.
    if (button->swatch) {
        const double roundness = modern ? radius : 0.0;
        p->setBrush(colorButtonBrush(c, *button, pw));
        p->setPen(stylePen(pal.color(QPalette::Active, QPalette::Mid), pw));
        p->drawRoundedRect(r.adjusted(1.5 * pw, 1.5 * pw, -1.5 * pw, -1.5 * pw), roundness, roundness);
        p->setBrush(Qt::NoBrush);
        QPen outline = stylePen(pal.color(QPalette::Active, QPalette::Midlight), pw);
        // Modern replaces the Midlight outline with a 2-pixel focus-colour pen while focused, or
        // the spin-box frame colour otherwise.
        if (modern)
            outline = button->state.testFlag(QStyle::State_HasFocus)
                ? stylePen(c.ext(Id::OnKeyBoardFocusColor, QColor()), 2)
                : stylePen(c.ext(Id::SpinBoxFrameColor, QColor()), pw);
        p->setPen(outline);
        p->drawRoundedRect(r.adjusted(0.5 * pw, 0.5 * pw, -0.5 * pw, -0.5 * pw), roundness, roundness);
    } else {
        p->setBrush(Qt::NoBrush);
        p->setPen(stylePen(c.widget->isEnabled() ? QColor(Qt::black) : QColor(Qt::gray), pw));
        const QRectF outer = r.adjusted(0.5 * pw, 0.5 * pw, -0.5 * pw, -0.5 * pw);
        p->drawRoundedRect(outer, radius, radius);
        // Non-swatch form: a black or gray rounded outline, with a fill 2 pixels inside it: Window
        // when disabled, the colour, or a gray diagonal cross for no colour.
        const QBrush fill = !c.widget->isEnabled() ? pal.brush(QPalette::Window)
            : button->hasColor                     ? QBrush(button->color)
                                                   : QBrush(Qt::gray, Qt::DiagCrossPattern);
        QPainterPath inner;
        inner.addRoundedRect(outer.adjusted(2, 2, -2, -2), radius, radius);
        p->fillPath(inner, fill);
    }
    if (button->focusFrame) {
        // The focus rectangle is inset u at the top-left and u + 1 at the bottom-right, since
        // drawRect's 1-pixel outline reaches one pixel past its right and bottom. It is drawn
        // white first and then with focusPen, so any gaps in focusPen show white; antialiasing is
        // off to keep the lines on whole pixels.
        const int u = Scaled::roundAway(2.0 * pw);
        const QRect& o = button->rect;
        const QRect focus(QPoint(o.left() + u, o.top() + u), QPoint(o.right() - u - 1, o.bottom() - u - 1));
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setBrush(Qt::NoBrush);
        p->setPen(Qt::white);
        p->drawRect(focus);
        p->setPen(button->focusPen);
        p->drawRect(focus);
    }
}

// The outline of a header tab: up the left edge, along the top and down the
// right edge, with the given corner radii at the two top corners.
QPainterPath tabOutline(const QRectF& r, double leftRadius, double rightRadius)
{
    // The path is left open at the bottom: stroking never draws the bottom edge, while a brush
    // fill closes it along the bottom.
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + leftRadius);
    // Each arc turns a quarter circle into the top edge; a zero radius leaves a square corner.
    if (leftRadius > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * leftRadius, 2 * leftRadius), 180, -90);
    path.lineTo(r.right() - rightRadius, r.top());
    if (rightRadius > 0)
        path.arcTo(QRectF(r.right() - 2 * rightRadius, r.top(), 2 * rightRadius, 2 * rightRadius), 90, -90);
    path.lineTo(r.right(), r.bottom());
    return path;
}

void drawHeaderTabText(const DrawContext& c, const StyleOptionColorButton& tab)
{
    QFont font = tab.font;
    font.setWeight(tab.selected ? QFont::Bold : QFont::Normal);
    c.painter->setFont(font);
    // Drawn by the application's style in the ButtonText role, with bold for the selected tab.
    QApplication::style()->drawItemText(c.painter, tab.rect, Qt::AlignCenter, tab.palette, tab.textEnabled,
                                        tab.text, QPalette::ButtonText);
}

enum class HeaderTabLevel { Classic, Modern, Comparison };

void drawHeaderTab(const DrawContext& c, HeaderTabLevel level)
{
    const auto* tab = colorButtonOption(c.option);
    if (!tab || !c.widget)
        return;
    const PainterStateGuard guard(c.painter, true);
    QPainter* p = c.painter;
    const QPalette& pal = c.widget->palette();
    // R and B are the last pixel coordinates of the tab once the painter is moved to its top-left.
    const double R = tab->rect.width() - 1;
    const double B = tab->rect.height() - 1;
    const QColor highlight = c.ext(Id::TabLineHighlight, tab->palette.color(QPalette::Dark));
    if (level == HeaderTabLevel::Classic) {
        p->fillRect(tab->rect, pal.color(QPalette::Window));
        p->translate(tab->rect.topLeft());
        p->setBrush(Qt::NoBrush);
        // Classic selected: a highlighted outline from x = 1 to R − 1, plus one-pixel feet at both
        // bottom corners. Dashed and unselected: a gray dashed outline one pixel lower over a full
        // baseline. Any other tab gets text only.
        if (tab->selected) {
            p->setPen(highlight);
            p->drawPath(tabOutline(QRectF(1, 0, R - 2, B), 0, 0));
            p->drawLine(QPointF(0, B), QPointF(1, B));
            p->drawLine(QPointF(R - 1, B), QPointF(R, B));
        } else if (tab->dashed) {
            p->setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p->drawPath(tabOutline(QRectF(1, 1, R - 2, B - 1), 0, 0));
            p->setPen(highlight);
            p->drawLine(QPointF(0, B), QPointF(R + 1, B));
        }
        // Moved back before the text, which uses tab->rect in widget coordinates.
        p->translate(-tab->rect.topLeft());
        drawHeaderTabText(c, *tab);
        return;
    }
    const double width = roundedScale();
    const double radius = 5 * styleScale();
    const bool comparison = level == HeaderTabLevel::Comparison;
    const bool before = c.widget->property(WidgetProperty::before).isValid();
    // Base fills only a non-comparison tab on a Base-backed widget; comparison tabs always fill
    // with Window, then Base inside the outline.
    p->fillRect(tab->rect,
                pal.color(!comparison && c.widget->backgroundRole() == QPalette::Base ? QPalette::Base
                                                                                      : QPalette::Window));
    p->translate(tab->rect.topLeft());
    p->setRenderHint(QPainter::Antialiasing, true);
    const QColor line = comparison ? pal.color(QPalette::Midlight) : highlight;
    // A selected tab is never dashed.
    const Qt::PenStyle style = tab->dashed && !tab->selected ? Qt::DashLine : Qt::SolidLine;
    p->setPen(QPen(QBrush(line), width, style, Qt::SquareCap, Qt::BevelJoin));
    p->setBrush(comparison ? pal.brush(QPalette::Base) : QBrush(Qt::NoBrush));
    // A comparison tab with the before property keeps its left corner round and its right square,
    // and one without it the reverse; e.g. before set gives leftRadius = radius and rightRadius =
    // 0.
    const double leftRadius = comparison && !before ? 0.0 : radius;
    const double rightRadius = comparison && before ? 0.0 : radius;
    // Plain unselected tabs get no outline; every unselected tab gets a baseline across its full
    // width, while a selected tab has none and stays open at the bottom.
    if (tab->selected || tab->dashed || comparison)
        p->drawPath(tabOutline(QRectF(1, 0, R - 2, B), leftRadius, rightRadius));
    if (!tab->selected) {
        p->setPen(stylePen(line, width));
        p->drawLine(QPointF(0, B), QPointF(R + 1, B));
    }
    p->translate(-tab->rect.topLeft());
    drawHeaderTabText(c, *tab);
}

}  // namespace

bool classicColorButton(const DrawContext& c)
{
    drawColorButton(c, false);
    return true;
}

bool modernColorButton(const DrawContext& c)
{
    drawColorButton(c, true);
    return true;
}

bool classicHeaderTab(const DrawContext& c)
{
    drawHeaderTab(c, HeaderTabLevel::Classic);
    return true;
}

bool modernHeaderTab(const DrawContext& c)
{
    drawHeaderTab(c, HeaderTabLevel::Modern);
    return true;
}

bool darkShadowHeaderTab(const DrawContext& c)
{
    // The comparison look applies when either the before or after property is set; every other
    // dark-shadow tab uses the modern look.
    const bool comparison = c.widget
        && (c.widget->property(WidgetProperty::before).isValid()
            || c.widget->property(WidgetProperty::after).isValid());
    drawHeaderTab(c, comparison ? HeaderTabLevel::Comparison : HeaderTabLevel::Modern);
    return true;
}

namespace {

QColor swatchColor(const StyleOptionColorSwatch& swatch)
{
    if (swatch.enabled)
        return swatch.color;
    const QColor& c = swatch.color;
    // A disabled swatch turns grey with weights 11, 16 and 5 out of 32, keeping alpha; e.g. pure
    // red (255, 0, 0) gives 11 × 255 / 32 = 87, so (87, 87, 87).
    const int grey = (11 * c.red() + 16 * c.green() + 5 * c.blue()) / 32;
    return QColor(grey, grey, grey, c.alpha());
}

}  // namespace

bool colorSwatch(const DrawContext& c)
{
    const auto* swatch = ownOptionCast<StyleOptionColorSwatch>(c.option);
    if (!swatch || swatch->rect.isEmpty())
        return true;
    const PainterStateGuard guard(c.painter, true);
    QPainter* p = c.painter;
    const QColor color = swatchColor(*swatch);
    // A fully transparent colour shows the empty pattern instead of nothing.
    const QBrush fill = color.alpha() == 0 ? QBrush(c.style->emptyPattern(roundedScale())) : QBrush(color);
    const QRectF r(swatch->rect);
    // A negative border width counts as 0; with no border the swatch is a plain square fill,
    // whatever its corner radius.
    const int bw = std::max(0, swatch->borderWidth);
    if (bw == 0) {
        p->fillRect(swatch->rect, fill);
        return true;
    }
    // The body is inset by half the border so the bw-wide pen stays inside the rectangle; e.g.
    // 0..20 with bw = 2 gives a body from 1 to 19 and a stroke from 0 to 20.
    const double half = bw / 2.0;
    const QRectF body = r.adjusted(half, half, -half, -half);
    // The radius is kept between 0 and half the height.
    const double radius = std::min<double>(std::max(0, swatch->cornerRadius), r.height() / 2);
    if (radius <= 0) {
        p->setPen(QPen(QBrush(swatch->borderColor), bw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p->setBrush(fill);
        p->drawRect(body);
        const QRectF inner = r.adjusted(bw, bw, -bw, -bw);
        // Inside the border, framed adds a 1-pixel Window line and raised adds a light top line
        // and a dark bottom line, each only when room is left inside.
        if (swatch->framed && !inner.isEmpty()) {
            p->setPen(stylePen(swatch->palette.color(QPalette::Window), 1));
            p->setBrush(Qt::NoBrush);
            p->drawRect(inner.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (swatch->raised && !inner.isEmpty()) {
            p->setPen(stylePen(c.appExt(Id::ColorPalette2, QColor(255, 255, 255, 155)), 1));
            p->drawLine(inner.topLeft() + QPointF(0.5, 0.5), inner.topRight() + QPointF(-0.5, 0.5));
            p->setPen(stylePen(c.appExt(Id::ColorPalette1, QColor(0, 0, 0, 100)), 1));
            p->drawLine(inner.bottomLeft() + QPointF(0.5, -0.5), inner.bottomRight() + QPointF(-0.5, -0.5));
        }
        return true;
    }
    p->setRenderHint(QPainter::Antialiasing, true);
    if (swatch->raised) {
        // The gradient changes only over the corner bands; e.g. radius 4 and height 20 give stop
        // 0.2, flat between 0.2 and 0.8.
        const double stop = radius / r.height();
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, c.appExt(Id::ColorPaletteGradient0, QColor(119, 119, 119)));
        gradient.setColorAt(stop, c.appExt(Id::ColorPaletteGradient1, QColor(185, 185, 185)));
        gradient.setColorAt(1 - stop, c.appExt(Id::ColorPaletteGradient1, QColor(185, 185, 185)));
        gradient.setColorAt(1, c.appExt(Id::ColorPaletteGradient2, QColor(255, 255, 255)));
        p->setPen(stylePen(c.appExt(Id::ColorPaletteInnerFrame, QColor(217, 217, 217)), 1));
        p->setBrush(gradient);
        p->drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    p->setPen(QPen(QBrush(swatch->borderColor), bw));
    p->setBrush(fill);
    p->drawRoundedRect(body, radius, radius);
    // The frame line lies on the outermost half pixel, over the outer edge of the border.
    if (swatch->framed) {
        p->setPen(stylePen(c.appExt(Id::ColorPaletteDelimiter, QColor(Qt::white)), 1));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    return true;
}

bool colorMarker(const DrawContext& c)
{
    const auto* marker = ownOptionCast<StyleOptionColorMarker>(c.option);
    if (!marker)
        return true;
    // The inset applies on all four sides, e.g. a 20 × 20 rectangle with inset 3 leaves 14 × 14;
    // an empty result draws nothing.
    const QRect r = marker->rect.adjusted(marker->inset, marker->inset, -marker->inset, -marker->inset);
    if (r.isEmpty())
        return true;
    const PainterStateGuard guard(c.painter, false);
    // Without an application colour the marker is outlined in a fixed red.
    c.painter->setPen(c.appExt(Id::ColorWidget2Pen, QColor(200, 0, 0)));
    c.painter->setBrush(Qt::NoBrush);
    c.painter->drawRoundedRect(r, marker->radius, marker->radius);
    return true;
}

}  // namespace Orvel::Style::Controls
