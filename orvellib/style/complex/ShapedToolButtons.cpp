/*
 * Paints a tool button whose look depends on a shape string and a level. It draws, in order, the
 * background, a glow behind a hovered text-only label, the icon, the label and the menu indicator,
 * then a focus frame on the modern levels. Glow, text and indicator geometry come from layout
 * helpers scaled by the context's scale. One painter-state guard covers the whole paint.
 */
#include "orvellib/style/complex/FocusFrame.h"
#include "orvellib/style/complex/ToolButtonCases.h"
#include "orvellib/style/complex/ToolButtonGeometry.h"
#include "orvellib/style/complex/ToolButtonGlow.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <QWidget>

namespace Orvel::Style::Complex {
namespace {

using Id = ExtendedColorId;

bool has(const QStyleOption& option, QStyle::StateFlag flag)
{
    return option.state.testFlag(flag);
}

// A text-only label of a widget that may grow vertically wraps its words.
bool wrapsText(const QWidget& widget)
{
    // Only a Preferred vertical size policy counts as growing vertically.
    return widget.sizePolicy().verticalPolicy() == QSizePolicy::Preferred;
}

// The panel for tool shapes and for empty buttons; icon and text buttons
// show their widget's background when it fills it (the dark-shadow level
// leaves it to the parent).
void drawBackground(const DrawContext& c, const QStyleOptionToolButton& o, const QWidget& widget,
                    const QString& shape, ToolButtonLevel level)
{
    // A null icon's actualSize is an invalid size, so this tells whether the icon has a usable
    // image.
    const bool iconOk = o.icon.actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off).isValid();
    const bool toolShape = shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolButton);
    // Tool shapes always get the tool panel; other shapes get it only when they have neither a
    // usable icon nor text.
    if (toolShape || (!iconOk && o.text.isEmpty()))
        c.style->drawPrimitive(QStyle::PE_PanelButtonTool, &o, c.painter, c.widget);
    else if (level != ToolButtonLevel::DarkShadow && widget.autoFillBackground())
        c.painter->fillRect(o.rect, widget.palette().brush(QPalette::Window));
}

// A ring of light around the glyphs of the label, computed from the label
// painted alone into an image.
void drawGlow(const DrawContext& c, const QStyleOptionToolButton& o, bool wrapped, bool modern)
{
    const GlowLayout layout = glowLayout(o.rect, wrapped, modern, c.scale);
    if (layout.imageSize.isEmpty())
        return;
    QImage text(layout.imageSize, QImage::Format_ARGB32);
    // A failed image allocation gives a null image, and the glow is skipped.
    if (text.isNull())
        return;
    // The image starts transparent so only the glyphs' pixels seed the glow.
    text.fill(Qt::transparent);
    {
        // The painter is scoped so it finishes before the image is read.
        QPainter painter(&text);
        painter.setFont(o.font);
        // The label is drawn as enabled here because the glow only appears on enabled buttons.
        c.style->drawItemText(&painter, layout.textRect, layout.flags, o.palette, true, o.text,
                              QPalette::ButtonText);
    }
    const QColor colour = modern ? c.ext(Id::ProductModeHoveredColor, QColor())
                                 : o.palette.color(QPalette::BrightText);
    const QImage glow = glowImage(text, glowReach(c.scale), colour);
    if (!glow.isNull())
        c.painter->drawImage(layout.origin, glow);
}

// The rounded outline of one button of a pair: the side towards the other
// button ("left" marks the left one) is square.
void drawPairedButtonBackground(const DrawContext& c, const QStyleOptionToolButton& o)
{
    // The antialiasing hint is saved here and restored at the end, so the change does not leak to
    // later drawing.
    const bool antialiased = c.painter->testRenderHint(QPainter::Antialiasing);
    c.painter->setPen(c.ext(Id::ComboBoxFrameColor, QColor()));
    c.painter->setBrush(o.palette.brush(QPalette::Window));
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    // Geometry is inset by half the rounded scaled pen width.
    const double pw = Scaled::roundAway(c.scale);
    const double rr = Scaled::roundAway(4 * c.scale);
    const QRect& r = o.rect;
    const int span = r.right() - r.left();
    const int half = span / 2;
    const double inset = pw / 2;
    const double height = r.bottom() - r.top() - pw;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(r.left() + inset, r.top() + inset, span - pw, height), rr, rr);
    QPainterPath squareSide;
    // Uniting with a plain rectangle over the half facing the other button squares those corners.
    // Example: span 40 gives half 20, so the left button's right half, from left + 20, becomes
    // square.
    if (c.boolProperty(WidgetProperty::left))
        squareSide.addRect(QRectF(r.left() + half + inset, r.top() + inset, span - half - pw, height));
    else
        squareSide.addRect(QRectF(r.left() + inset, r.top() + inset, half - pw, height));
    c.painter->drawPath(outline.united(squareSide));
    c.painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

void drawIcon(const DrawContext& c, const QStyleOptionToolButton& o, bool modern)
{
    // This draws a fixed grey fill and a darker frame behind the icon.
    if (modern && c.boolProperty(WidgetProperty::learnPanelScrollButtons)) {
        c.painter->fillRect(o.rect, QColor(155, 155, 155));
        c.painter->setPen(QColor(130, 130, 130));
        c.painter->setBrush(Qt::NoBrush);
        c.painter->drawRect(o.rect.adjusted(0, 0, -1, -1));
    }
    if (modern && c.boolProperty(WidgetProperty::layoutScrollButtons))
        drawPairedButtonBackground(c, o);
    const bool hovered = has(o, QStyle::State_MouseOver);
    // The icon mode is Disabled, then Selected when hovered and sunken, then Active when only
    // hovered, otherwise Normal.
    QIcon::Mode mode = QIcon::Normal;
    if (!has(o, QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (hovered)
        mode = has(o, QStyle::State_Sunken) ? QIcon::Selected : QIcon::Active;
    o.icon.paint(c.painter, o.rect, Qt::AlignCenter, mode, has(o, QStyle::State_On) ? QIcon::On : QIcon::Off);
}

void drawLabel(const DrawContext& c, const QStyleOptionToolButton& o, const QString& shape, bool wrapped,
               bool modern)
{
    const bool enabled = has(o, QStyle::State_Enabled);
    // The About shape draws white text at the bottom centre of its own text rectangle and skips
    // the general layout.
    if (shape == QLatin1String(Shape::AboutButton)) {
        QPalette white = o.palette;
        white.setBrush(QPalette::ButtonText, Qt::white);
        c.style->drawItemText(c.painter, aboutButtonTextRect(o.rect, c.scale), Qt::AlignBottom | Qt::AlignHCenter,
                              white, enabled, o.text, QPalette::ButtonText);
        return;
    }
    const bool textOnly = o.toolButtonStyle == Qt::ToolButtonTextOnly;
    const ToolButtonTextLayout layout = shapedTextLayout(
        o.rect, textOnly, o.toolButtonStyle == Qt::ToolButtonTextUnderIcon, wrapped, modern, c.scale);
    c.style->drawItemText(c.painter, layout.rect, layout.flags, o.palette, enabled, o.text, QPalette::ButtonText);
}

// The menu button's panel and arrow, or, for a menu without a menu button,
// a small arrow in the bottom-right corner of every shape but "None".
void drawMenuIndicator(const DrawContext& c, const QStyleOptionToolButton& o, const QString& shape)
{
    if (!o.features.testFlag(QStyleOptionToolButton::HasMenu))
        return;
    if (o.subControls & QStyle::SC_ToolButtonMenu) {
        QStyleOption menu;
        menu.palette = o.palette;
        menu.rect = c.style->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButtonMenu, c.widget);
        menu.state = o.state;
        // An auto-raise button that is not hovered loses its raised state, so its menu panel is
        // drawn only when it is sunken or on.
        if (has(o, QStyle::State_AutoRaise) && !has(o, QStyle::State_MouseOver))
            menu.state &= ~QStyle::State_Raised;
        if (o.activeSubControls & QStyle::SC_ToolButtonMenu)
            menu.state |= QStyle::State_Sunken;
        if (menu.state & (QStyle::State_Raised | QStyle::State_Sunken | QStyle::State_On))
            c.style->drawPrimitive(QStyle::PE_PanelButtonTool, &menu, c.painter, c.widget);
        // The arrow's rectangle moves one pixel right and down and loses one pixel at the bottom.
        menu.rect.adjust(1, 1, 0, -1);
        c.style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &menu, c.painter, c.widget);
        return;
    }
    // A menu without a menu button gets no corner arrow on the "None" shape.
    if (shape == QLatin1String(Shape::None))
        return;
    QStyleOptionToolButton corner = o;
    corner.rect = cornerMenuIndicatorRect(
        o.rect, c.style->pixelMetric(QStyle::PM_MenuButtonIndicator, &o, c.widget), c.scale);
    c.style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &corner, c.painter, c.widget);
}

}  // namespace

void drawShapedToolButton(const DrawContext& c, const QStyleOptionToolButton& o, const QWidget& widget,
                          const QString& shape, ToolButtonLevel level)
{
    const PainterStateGuard guard(c.painter, false);
    const bool modern = level != ToolButtonLevel::Classic;
    const bool wrapped = wrapsText(widget);
    const bool textOnly = o.toolButtonStyle == Qt::ToolButtonTextOnly;
    drawBackground(c, o, widget, shape, level);
    // The glow is drawn only for enabled, hovered, text-only buttons of the "None" shape.
    if (textOnly && shape == QLatin1String(Shape::None) && has(o, QStyle::State_Enabled)
        && has(o, QStyle::State_MouseOver))
        drawGlow(c, o, wrapped, modern);
    // The icon is skipped for text-only buttons or a null icon.
    if (!textOnly && !o.icon.isNull())
        drawIcon(c, o, modern);
    // The label is drawn unless the button is icon-only or the text is empty.
    if (o.toolButtonStyle != Qt::ToolButtonIconOnly && !o.text.isEmpty())
        drawLabel(c, o, shape, wrapped, modern);
    drawMenuIndicator(c, o, shape);
    if (modern)
        drawFocusFrame(c.style, &o, c.painter);
}

}  // namespace Orvel::Style::Complex
