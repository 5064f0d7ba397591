/*
 * Paints the small indicator primitives: tree-branch lines with an expander box, check-box and
 * radio-button skins, header arrows, menu check marks, tool-bar handles and separators, and
 * item-view drop markers, in classic, modern and dark-shadow variants. Each public function paints
 * through the context's painter, option and style and returns true, so none passes the element on.
 * Skin names come from checkBoxSkinName and radioButtonSkinName through pickSkin, and the image is
 * loaded by the style's loadSkinPixmap. Functions that change pen, brush or render hints wrap
 * those changes in a PainterStateGuard.
 */
#include "orvellib/style/primitives/PrimitiveIndicators.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DerivedColors.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/HandleImage.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StylePens.h"
#include "orvellib/style/WidgetProperties.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace Orvel::Style::Primitives {
namespace {

using Id = ExtendedColorId;

bool has(const DrawContext& c, QStyle::StateFlag flag)
{
    return c.option->state.testFlag(flag);
}

// One family of skin images: disabled, pressed, hovered and plain.
struct SkinSet {
    const char* disabled;
    const char* pressed;
    const char* hovered;
    const char* normal;
};

// Checks run in a fixed order, so disabled beats every other flag and pressed beats hovered. For
// example, a disabled box that is also sunken gets set.disabled, and a pressed box under the mouse
// gets set.pressed.
const char* pickSkin(const SkinSet& set, QStyle::State state)
{
    if (!state.testFlag(QStyle::State_Enabled))
        return set.disabled;
    if (state.testFlag(QStyle::State_Sunken))
        return set.pressed;
    if (state.testFlag(QStyle::State_MouseOver))
        return set.hovered;
    return set.normal;
}

// The pixmap is drawn unscaled with its top-left at `at`. If loadSkinPixmap returns false, nothing
// is painted.
void drawSkin(const DrawContext& c, const char* name, const QPoint& at)
{
    QPixmap skin;
    if (c.style->loadSkinPixmap(name, skin))
        c.painter->drawPixmap(at, skin);
}

// The first line of a tool-bar separator in the given colour, the second in
// Base.
void toolBarSeparator(const DrawContext& c, const QColor& first)
{
    // The lines stop one pixel short of one end and two pixels short of the other. The second line
    // is always drawn in the palette's Base colour, whatever `first` is.
    const PainterStateGuard guard(c.painter, false);
    const QRect& r = c.option->rect;
    QPainter* p = c.painter;
    p->setPen(first);
    // A horizontal tool bar gets vertical lines at the left and right edges. Otherwise the lines
    // run horizontally along the top and bottom edges.
    if (has(c, QStyle::State_Horizontal)) {
        p->drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 2);
        p->setPen(c.option->palette.color(QPalette::Base));
        p->drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 2);
    } else {
        p->drawLine(r.left() + 1, r.top(), r.right() - 2, r.top());
        p->setPen(c.option->palette.color(QPalette::Base));
        p->drawLine(r.left() + 1, r.bottom(), r.right() - 2, r.bottom());
    }
}

// The focus rings around a radio button's skin.
void radioFocusRings(const DrawContext& c, const QRectF& inner, const QRectF& outer)
{
    // The thick Window-coloured ring is drawn first, so the thinner focus-coloured ring lies on
    // top of it. Both are antialiased and unfilled.
    const PainterStateGuard guard(c.painter, true);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    c.painter->setBrush(Qt::NoBrush);
    c.painter->setPen(stylePen(c.option->palette.color(QPalette::Window), 3));
    c.painter->drawEllipse(inner);
    c.painter->setPen(stylePen(c.ext(Id::OnKeyBoardFocusColor, QColor()), 1.75));
    c.painter->drawEllipse(outer);
}

}  // namespace

const char* checkBoxSkinName(QStyle::State state)
{
    static constexpr SkinSet partial {"skin/checkbox-partial-disabled.svg", "skin/checkbox-partial-clicked.svg",
                                      "skin/checkbox-partial-hovered.svg", "skin/checkbox-partial.svg"};
    static constexpr SkinSet checked {"skin/checkbox-checked-disabled.svg", "skin/checkbox-checked-clicked.svg",
                                      "skin/checkbox-checked-hovered.svg", "skin/checkbox-checked.svg"};
    static constexpr SkinSet unchecked {"skin/checkbox-normal-disabled.svg", "skin/checkbox-normal-clicked.svg",
                                        "skin/checkbox-normal-hovered.svg", "skin/checkbox-normal.svg"};
    // The NoChange test comes before State_On, so a partial box that also carries State_On still
    // gets a partial skin.
    if (state.testFlag(QStyle::State_NoChange))
        return pickSkin(partial, state);
    return pickSkin(state.testFlag(QStyle::State_On) ? checked : unchecked, state);
}

const char* radioButtonSkinName(QStyle::State state)
{
    static constexpr SkinSet checked {"skin/radiobutton-checked-disabled.svg",
                                      "skin/radiobutton-checked-clicked.svg",
                                      "skin/radiobutton-checked-hovered.svg", "skin/radiobutton-checked.svg"};
    static constexpr SkinSet unchecked {"skin/radiobutton-normal-disabled.svg",
                                        "skin/radiobutton-normal-clicked.svg",
                                        "skin/radiobutton-normal-hovered.svg", "skin/radiobutton-normal.svg"};
    // Radio buttons have no partial set, so State_NoChange is ignored here.
    return pickSkin(state.testFlag(QStyle::State_On) ? checked : unchecked, state);
}

// Draws tree-view guide lines with a dotted Dense4Pattern brush in alphaTextColor. It draws a stub
// toward the item, a line down to the next sibling and a line up from the top. For nodes with
// children it adds a boxed minus or plus sign.
bool branch(const DrawContext& c)
{
    const QRect& r = c.option->rect;
    QPainter* p = c.painter;
    const QColor text = alphaTextColor(c.option->palette);
    const QBrush dotted(text, Qt::Dense4Pattern);
    // The centre uses integer halves. For example, left 0 and width 20 give x 10.
    const QPoint centre(r.left() + r.width() / 2, r.top() + r.height() / 2);
    const QStyle::State state = c.option->state;
    if (state.testFlag(QStyle::State_Item)) {
        // In right-to-left layouts the item stub runs from the left edge to one pixel before the
        // centre instead of from the centre to the right edge.
        if (c.option->direction == Qt::RightToLeft)
            p->fillRect(QRect(QPoint(r.left(), centre.y()), QPoint(centre.x() - 1, centre.y())), dotted);
        else
            p->fillRect(QRect(centre, QPoint(r.right(), centre.y())), dotted);
    }
    if (state.testFlag(QStyle::State_Sibling))
        p->fillRect(QRect(centre, QPoint(centre.x(), r.bottom())), dotted);
    // The upper half-line ends one row above the centre, so it does not overlap the lines drawn
    // from the centre.
    if (state & (QStyle::State_Open | QStyle::State_Children | QStyle::State_Item | QStyle::State_Sibling))
        p->fillRect(QRect(QPoint(centre.x(), r.top()), QPoint(centre.x(), centre.y() - 1)), dotted);
    // Without children no expander box is drawn, and the element is still handled.
    if (!state.testFlag(QStyle::State_Children))
        return true;
    const PainterStateGuard guard(p, false);
    p->setPen(text);
    p->setBrush(c.option->palette.brush(QPalette::Base));
    // d is half the box size and m is half the sign length. With d = 3, m is 2: the box spans cx-3
    // to cx+4, and the minus runs from cx-1 to cx+3 on row cy+1.
    const int d = Scaled::trunc(3, c.scale);
    const int m = (d + 1) / 2;
    const int cx = (r.left() + r.right()) / 2;
    const int cy = (r.top() + r.bottom()) / 2;
    p->drawRect(QRect(QPoint(cx - d, cy - d), QPoint(cx + d + 1, cy + d + 1)));
    p->drawLine(cx - m + 1, cy + 1, cx + m + 1, cy + 1);
    // Only closed nodes get the vertical stroke, which turns the minus into a plus.
    if (!state.testFlag(QStyle::State_Open))
        p->drawLine(cx + 1, cy + 1 - m, cx + 1, cy + 1 + m);
    return true;
}

bool checkBoxSkin(const DrawContext& c)
{
    // The skin is drawn at the rectangle's top-left and is neither stretched nor centred to the
    // rectangle's size.
    drawSkin(c, checkBoxSkinName(c.option->state), c.option->rect.topLeft());
    return true;
}

bool radioButtonSkin(const DrawContext& c)
{
    drawSkin(c, radioButtonSkinName(c.option->state), c.option->rect.topLeft());
    return true;
}

bool headerArrow(const DrawContext& c)
{
    const PainterStateGuard guard(c.painter, true);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    // QCommonStyle's arrow is drawn with antialiasing on, and the guard restores the hint
    // afterwards.
    c.style->QCommonStyle::drawPrimitive(QStyle::PE_IndicatorHeaderArrow, c.option, c.painter, c.widget);
    return true;
}

bool menuCheckMark(const DrawContext& c)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(c.option);
    if (!item) {
        // Qt's common check mark leaves its pen behind.
        const PainterStateGuard guard(c.painter, true);
        c.style->QCommonStyle::drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, c.option, c.painter, c.widget);
        return true;
    }
    // An unchecked item draws nothing but still counts as handled.
    if (!item->checked)
        return true;
    const QRect& r = c.option->rect;
    QPainter* p = c.painter;
    // Combo-box popups and exclusive items get a filled dot instead of a tick. The dot is centred
    // one pixel right of and below the middle, and uses HighlightedText while hovered.
    if (qobject_cast<const QComboBox*>(c.widget) || item->checkType == QStyleOptionMenuItem::Exclusive) {
        const PainterStateGuard guard(p, true);
        p->setBrush(c.option->palette.brush(has(c, QStyle::State_MouseOver) ? QPalette::HighlightedText
                                                                            : QPalette::ButtonText));
        p->setPen(Qt::NoPen);
        p->setRenderHint(QPainter::Antialiasing, true);
        const int radius = Scaled::trunc(2, c.scale);
        p->drawEllipse(QPoint((r.left() + r.right()) / 2 + 1, (r.top() + r.bottom()) / 2 + 1), radius, radius);
        return true;
    }
    const PainterStateGuard guard(p, false);
    // n is the tick width, capped at the rectangle width. Each column gets a short vertical
    // segment of `length`. With n = 7 and a start row y0, columns 0 to 2 step down to y0, y0+1 and
    // y0+2. The loop leaves y at y0+3, and y -= 2 makes it y0+1. Columns 3 to 6 then rise through
    // y0+1, y0, y0-1 and y0-2.
    const int n = std::min(r.width(), Scaled::trunc(7, c.scale));
    const int length = Scaled::trunc(2, c.scale);
    int x = r.left() + 1 + (r.width() - n) / 2;
    // The start row is the vertically centred position plus 3 scaled pixels, truncated to an
    // integer.
    int y = Scaled::trunc(r.top() + (r.bottom() - r.top() - n + 1) / 2 + 3 * c.scale);
    p->setPen(c.option->palette.color(has(c, QStyle::State_On) ? QPalette::HighlightedText : QPalette::Text));
    for (int i = 0; i < n / 2; ++i, ++x, ++y)
        p->drawLine(x, y, x, y + length);
    y -= 2;
    for (int i = n / 2; i < n; ++i, ++x, --y)
        p->drawLine(x, y, x, y + length);
    return true;
}

bool classicToolBarHandle(const DrawContext& c)
{
    const QRect& r = c.option->rect;
    QImage image = handleImage("skin/toolbar-handle.png");
    // A missing image or an empty rectangle draws nothing but still counts as handled.
    if (image.isNull() || r.isEmpty())
        return true;
    const QPalette& palette = c.option->palette;
    recolourHandle(image, shadowLineColor(palette, c.widget), palette.color(QPalette::Light));

    // The handle is composed in an offscreen pixmap of the rectangle's size. It is filled with the
    // widget's background role, or Window when there is no widget, and then drawn in one call.
    QPixmap handle(r.size());
    handle.fill(Qt::transparent);
    QPainter painter(&handle);
    painter.fillRect(handle.rect(),
                     c.widget ? palette.color(c.widget->backgroundRole()) : palette.color(QPalette::Window));
    // offset is the gap across the tiling direction: 1 pixel for the ToolBar shape and 3 for
    // anything else.
    const int offset = c.shape() == QLatin1String(Shape::ToolBar) ? 1 : 3;
    if (has(c, QStyle::State_Horizontal)) {
        // Only whole tiles are drawn, and the leftover is split to centre them. For example, a
        // height of 20 with 3-pixel tiles gives 6 tiles starting at (20 - 18 + 1) / 2 = 1.
        const int count = r.height() / image.height();
        const int start = (r.height() - count * image.height() + 1) / 2;
        for (int i = 0; i < count; ++i)
            painter.drawImage(offset, start + i * image.height(), image);
    } else {
        const int count = r.width() / image.width();
        const int start = (r.width() - count * image.width() + 1) / 2;
        for (int i = 0; i < count; ++i)
            painter.drawImage(start + i * image.width(), offset, image);
    }
    // The offscreen painter is ended before the pixmap is handed to the context painter.
    painter.end();
    c.painter->drawPixmap(r.topLeft(), handle);
    return true;
}

bool classicToolBarSeparator(const DrawContext& c)
{
    toolBarSeparator(c, shadowLineColor(c.option->palette, c.widget));
    return true;
}

bool itemViewItemDrop(const DrawContext& c)
{
    const QRect& r = c.option->rect;
    // A zero-size rectangle draws nothing. A zero height gives a horizontal line and a zero width
    // a vertical one. Any other valid rectangle gets an outline one pixel short on the right and
    // bottom. Negative sizes draw nothing. All of these use the painter's current pen.
    if (r.width() == 0 && r.height() == 0)
        return true;
    if (r.height() == 0)
        c.painter->drawLine(r.left(), r.top(), r.right(), r.top());
    else if (r.width() == 0)
        c.painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    else if (r.isValid())
        c.painter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    return true;
}

bool modernCheckBox(const DrawContext& c)
{
    checkBoxSkin(c);
    if (!has(c, QStyle::State_HasFocus))
        return true;
    // The focus outline is inset one pixel on every side and drawn with a 2-wide round-capped pen
    // in OnKeyBoardFocusColor, over the skin.
    const PainterStateGuard guard(c.painter, false);
    QPen pen = stylePen(c.ext(Id::OnKeyBoardFocusColor, QColor()), 2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    c.painter->setPen(pen);
    c.painter->setBrush(Qt::NoBrush);
    c.painter->drawRect(c.option->rect.adjusted(1, 1, -1, -1));
    return true;
}

bool modernRadioButton(const DrawContext& c)
{
    const QRect& r = c.option->rect;
    // Without focus this is the plain skin at the top-left. With focus the skin moves one pixel
    // right and the rings are added.
    if (!has(c, QStyle::State_HasFocus)) {
        radioButtonSkin(c);
        return true;
    }
    drawSkin(c, radioButtonSkinName(c.option->state), QPoint(r.left() + 1, r.top()));
    radioFocusRings(c, QRectF(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2),
                    QRectF(r.left() + 1, r.top(), r.width() - 1, r.height() - 1));
    return true;
}

bool modernToolBarHandle(const DrawContext& c)
{
    // Options older than version 1 draw nothing and count as handled.
    if (c.option->version < 1)
        return true;
    const PainterStateGuard guard(c.painter, false);
    const QRect& r = c.option->rect;
    // The colour comes from appExt, the application-wide lookup, rather than the context's ext.
    c.painter->setPen(DrawContext::appExt(Id::ActiveTabHeaderColor, QColor()));
    // A horizontal tool bar gets a line down its right edge. Otherwise the line runs along its
    // bottom edge.
    if (has(c, QStyle::State_Horizontal))
        c.painter->drawLine(r.topRight(), r.bottomRight());
    else
        c.painter->drawLine(r.bottomLeft(), r.bottomRight());
    return true;
}

bool modernToolBarSeparator(const DrawContext& c)
{
    toolBarSeparator(c, c.ext(Id::MenuAndComboboxSplittersColor, QColor()));
    return true;
}

bool darkShadowRadioButton(const DrawContext& c)
{
    radioButtonSkin(c);
    if (!has(c, QStyle::State_HasFocus))
        return true;
    const QRect& r = c.option->rect;
    // Both rings share one rectangle, inset one pixel at top-left and two at bottom-right, so the
    // focus ring is drawn exactly over the Window-coloured ring.
    const QRectF ring(r.left() + 1, r.top() + 1, r.width() - 3, r.height() - 3);
    radioFocusRings(c, ring, ring);
    return true;
}

}  // namespace Orvel::Style::Primitives
