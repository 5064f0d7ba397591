#pragma once

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QList>
#include <QMargins>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStyleOption>

#include <optional>

class QLayoutItem;

namespace Orvel::Style {

// A tool-button option that also carries a polygon, for the library's shaped
// arrow buttons. Its version is one Qt's tool-button option never has, so a
// plain QStyleOptionToolButton cannot be taken for it.
class StyleOptionPolygonButton : public QStyleOptionToolButton {
public:
    enum StyleOptionVersion { Version = 0x4f50 };

    StyleOptionPolygonButton() { version = Version; }

    QPolygon polygon;
};

// The option as a polygon button option when it is one, else null.
inline const StyleOptionPolygonButton* polygonButtonOption(const QStyleOption* option)
{
    if (!option || option->type != QStyleOption::SO_ToolButton
        || option->version != StyleOptionPolygonButton::Version)
        return nullptr;
    return static_cast<const StyleOptionPolygonButton*>(option);
}

// The option of the colour button and the header tab: a tool-button option
// with the button's colour and the tab's marks. Its version is one Qt's
// tool-button option never has.
class StyleOptionColorButton : public QStyleOptionToolButton {
public:
    enum StyleOptionVersion { Version = 0x4f43 };

    StyleOptionColorButton() { version = Version; }

    bool dashed = false;
    bool selected = false;
    bool textEnabled = true;
    QString text;
    bool focusFrame = false;
    bool swatch = false;
    QColor color;
    bool hasColor = false;
    QPen focusPen;
};

// The option of a colour swatch.
class StyleOptionColorSwatch : public QStyleOption {
public:
    enum StyleOptionType { Type = SO_CustomBase + 0x4f53 };
    enum StyleOptionVersion { Version = 1 };

    StyleOptionColorSwatch()
        : QStyleOption(Version, Type)
    {
    }

    QColor color;
    bool enabled = true;
    QColor borderColor;
    int borderWidth = 0;
    int cornerRadius = 0;
    bool raised = false;
    bool framed = false;
};

// The option of the colour widget's marker.
class StyleOptionColorMarker : public QStyleOption {
public:
    enum StyleOptionType { Type = SO_CustomBase + 0x4f4d };
    enum StyleOptionVersion { Version = 1 };

    StyleOptionColorMarker()
        : QStyleOption(Version, Type)
    {
    }

    int inset = 0;
    int radius = 0;
};

// The option of a tool-bar panel that may carry a handle.
class StyleOptionToolBarPanel : public QStyleOption {
public:
    enum StyleOptionType { Type = SO_CustomBase + 0x4f54 };
    enum StyleOptionVersion { Version = 1 };

    StyleOptionToolBarPanel()
        : QStyleOption(Version, Type)
    {
    }

    bool handle = false;
};

// A slider option that may carry a brush for the groove or track. Qt's own
// slider option is version 1; this one is version 2 and keeps Qt's members
// first, so a style reads the brush only from an option of version 2 or later.
class StyleOptionSlider : public QStyleOptionSlider {
public:
    enum StyleOptionVersion { Version = 2 };

    StyleOptionSlider() { version = Version; }

    QBrush grooveBrush;
};

// The groove brush a slider option carries, unless it is a solid transparent
// brush (which keeps the style's colours); empty for any other option.
inline std::optional<QBrush> sliderGrooveBrush(const QStyleOption* option)
{
    if (!option || option->type != QStyleOption::SO_Slider || option->version < StyleOptionSlider::Version)
        return std::nullopt;
    const QBrush& brush = static_cast<const StyleOptionSlider*>(option)->grooveBrush;
    if (brush.style() == Qt::SolidPattern && brush.color() == QColor(Qt::transparent))
        return std::nullopt;
    return brush;
}

// The options of the family's own complex controls. Each has a type number
// of its own, counted from Qt's base for custom complex options, and a
// control accepts only its own record: a Qt option of another kind never has
// the members read here.
inline constexpr int ownComplexOptionBase = QStyleOption::SO_ComplexCustomBase + 0x4f00;

// The common part of those records: the type number of control + n, version 1.
template <int N>
class OwnComplexOption : public QStyleOptionComplex {
public:
    enum StyleOptionType { Type = ownComplexOptionBase + N };
    enum StyleOptionVersion { Version = 1 };

    OwnComplexOption()
        : QStyleOptionComplex(Version, Type)
    {
    }
};

// The icon button.
class StyleOptionIconButton : public OwnComplexOption<2> {
public:
    QIcon icon;
    bool checked = false;
    bool down = false;
};

// The separator lines of a main window's dock areas: the layout items of the
// four dock sides. The first list decides how many rows are drawn; a shorter
// list lacks the rows beyond its end.
class StyleOptionDockAreaSeparators : public OwnComplexOption<3> {
public:
    QList<QLayoutItem*> first;
    QList<QLayoutItem*> second;
    QList<QLayoutItem*> third;
    QList<QLayoutItem*> fourth;
};

// The frame lines of one dock area.
class StyleOptionDockAreaFrame : public OwnComplexOption<4> {
public:
    int area = 0;  // a Qt::DockWidgetArea
    QMargins margins;
    QRect titleRect;  // modern levels only
};

// The frame of a floating dock.
class StyleOptionFloatingDockFrame : public OwnComplexOption<5> {};

// A dock's title bar.
class StyleOptionDockTitleBar : public OwnComplexOption<6> {
public:
    int titleHeight = 0;
    int titled = 0;  // 1: the title is drawn
    bool floating = false;
    bool customColor = false;
    bool rounded = false;
    bool bottomLine = false;
    QString title;
    QColor backgroundColor;
};

// Both foreground/background colour selectors.
class StyleOptionColorSelector : public OwnComplexOption<7> {
public:
    QColor foreground;
    QColor background;
};

// The colour-component slider: a bar and a marker.
class StyleOptionColorComponentSlider : public OwnComplexOption<9> {
public:
    int markerPosition = 0;
    int inset = 0;  // also the marker's half size
    QBrush barBrush;
};

// The range slider: a groove, the middle between the two handles and the
// handles themselves; offsets and widths in pixels.
class StyleOptionRangeSlider : public OwnComplexOption<10> {
public:
    QBrush trackBrush;   // modern levels
    QBrush middleBrush;  // modern levels
    int firstHandleOffset = 0;
    int secondHandleOffset = 0;
    int verticalOffset = 0;
    int rangeStart = 0;
    int rangeEnd = 0;
    bool middleHovered = false;
    bool middlePressed = false;
    bool secondHovered = false;
    bool secondPressed = false;
    bool firstHovered = false;
    bool firstPressed = false;
    int handleWidth = 0;
    int grooveInset = 0;
};

// The option as T when its type and version are exactly T's own, else null.
template <typename T>
const T* ownOptionCast(const QStyleOption* option)
{
    if (!option || option->type != T::Type || option->version != T::Version)
        return nullptr;
    return static_cast<const T*>(option);
}

inline const StyleOptionColorButton* colorButtonOption(const QStyleOption* option)
{
    if (!option || option->type != QStyleOption::SO_ToolButton
        || option->version != StyleOptionColorButton::Version)
        return nullptr;
    return static_cast<const StyleOptionColorButton*>(option);
}

// The option as T when its type matches and its version is at least the
// given minimum, else null.
template <typename T>
const T* optionCast(const QStyleOption* option, int minimumVersion)
{
    const T* cast = qstyleoption_cast<const T*>(option);
    return cast && cast->version >= minimumVersion ? cast : nullptr;
}

}  // namespace Orvel::Style
