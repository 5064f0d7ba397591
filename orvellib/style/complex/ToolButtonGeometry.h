#pragma once

#include <QRect>
#include <QSize>

// Where the parts of a tool button go: pure rectangles from the option's
// rectangle and the style's scale, so that they can be checked as tables.
namespace Orvel::Style {

// The framed rectangle of a tab bar's scroll arrow: two pixels off the long
// side and one off the other, so that the outline stays inside the button.
QRect tabArrowRect(const QRect& button);

// The down-arrow square in the bottom-right corner of a shaped button with a
// menu but no menu button: side m − int(6 × scale) for the indicator metric m.
// Its vertical position counts from 0, not from the button's top.
QRect cornerMenuIndicatorRect(const QRect& button, int indicatorMetric, double scale);

// The text rectangle and alignment flags of a shaped button's label.
struct ToolButtonTextLayout {
    QRect rect;
    int flags = 0;
};

// The label of a shaped button other than "AboutButton". Text-only buttons
// move up on the classic level; on the modern levels their bottom moves up
// and, when the widget's vertical size policy is Preferred (wrapped), their
// left edge moves right. Wrapped text-only labels are left-aligned.
ToolButtonTextLayout shapedTextLayout(const QRect& button, bool textOnly, bool textUnderIcon, bool wrapped,
                                      bool modern, double scale);

// The white label of an "AboutButton": bottom-centred, int(10 × scale) above
// the bottom edge.
QRect aboutButtonTextRect(const QRect& button, double scale);

// Where the glow behind a hovered text-only button is computed and drawn: the
// size of its images (empty for an empty button), the text rectangle inside
// them, the flags of the text and where the glow image goes on the button.
struct GlowLayout {
    QSize imageSize;
    QRect textRect;
    int flags = 0;
    QPoint origin;
};

// The reach of the glow, e = qRound(5 × scale).
int glowReach(double scale);

GlowLayout glowLayout(const QRect& button, bool wrapped, bool modern, double scale);

}  // namespace Orvel::Style
