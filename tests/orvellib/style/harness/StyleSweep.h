#pragma once

#include "tests/orvellib/style/harness/OptionFactory.h"

#include <QFont>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

class QStyle;
class QStyleOption;
class QWidget;

namespace Orvel::Style {
class OrvelStyle;
}

// Everything of a painter's state a style's drawing must leave as it found it.
struct PainterSnapshot {
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QFont font;
    bool clipping = false;
    QRegion clipRegion;
    QTransform transform;
    double opacity = 1.0;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    QPainter::RenderHints hints;

    static PainterSnapshot of(const QPainter& painter);
    // The names of the members that differ; empty when equal.
    QStringList differences(const PainterSnapshot& other) const;
};

// One thing the sweep draws: a name, the option of the kind it expects (with
// extra state flags that make it draw more), and the call into the style.
struct SweepTarget {
    QString name;
    OptionFactory makeOption;
    std::function<void(const QStyle&, const QStyleOption*, QPainter*, const QWidget*)> draw;
};

// Every primitive element the three drawing levels handle.
std::vector<SweepTarget> primitiveTargets();
// Every control element any of the three drawing levels handles, the
// library's own elements also with options of the wrong kind.
std::vector<SweepTarget> controlTargets();
// Every complex control the three levels handle or pass on; each draw also
// asks every sub-control's rectangle and a hit test.
std::vector<SweepTarget> complexTargets();
// Tool buttons of each case the styles tell apart, drawn for widgets of that
// case; complexTargets() includes them.
std::vector<SweepTarget> toolButtonTargets();
// Draws a complex control as the complex targets do: a plain option (the
// wrong kind) as a QStyleOptionComplex with the same common part, so no
// control reads past the object it was given; then asks every sub-control's
// rectangle and hit-tests its centre.
void drawComplex(const QStyle& style, QStyle::ComplexControl control, const QStyleOption* option,
                 QPainter* painter, const QWidget* widget);

// Draws every target with the installed application style of the family in
// every combination of state (enabled, disabled, hover, pressed, focus; a
// complex option keeps the target's active sub-control only when hovered or
// pressed), scale (1 and 2), option kind (the expected one and a plain
// QStyleOption), with and without a widget, and placement (rectangles of 0×0,
// 1×1, 3×3, an inverted one and 40×24 left to right, the 3×3 and 40×24 ones
// also right to left), through a fresh painter entered with an unusual state
// over one saved state. Returns one line per fault: a painter state not
// restored, saves and restores unbalanced, a changed option, or a painter,
// gradient or colour-table warning.
QStringList runStyleSweep(Orvel::Style::OrvelStyle& style, const std::vector<SweepTarget>& targets);
