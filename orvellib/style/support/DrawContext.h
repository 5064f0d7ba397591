#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QStyleOption;
class QWidget;

namespace Orvel::Style {

class OrvelStyle;

// The widget's shape (its "orvelShape" property); empty without a widget.
QString shapeOf(const QWidget* widget);
// A boolean widget property: true only when present and true; false without
// a widget.
bool boolProperty(const QWidget* widget, const char* name);

// What one drawing or measuring call works with: the style that answers, its
// option, painter (null when measuring) and widget, and the style's scale.
struct DrawContext {
    const OrvelStyle* style;
    const QStyleOption* option;
    QPainter* painter;
    const QWidget* widget;
    double scale;

    DrawContext(const OrvelStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget);

    // The answering style's own extended colour, or the fallback.
    QColor ext(int id, const QColor& fallback) const;
    // The application style's extended colour, or the fallback.
    static QColor appExt(int id, const QColor& fallback);

    QString shape() const { return shapeOf(widget); }
    // The widget's shape, or its parent's when the widget's is empty.
    QString shapeOrParentShape() const;
    bool boolProperty(const char* name) const { return Style::boolProperty(widget, name); }
    // The scale truncated to an integer.
    int k() const { return int(scale); }
};

}  // namespace Orvel::Style
