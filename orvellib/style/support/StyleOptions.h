#pragma once

#include <QPolygon>
#include <QStyleOption>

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

// The option as T when its type matches and its version is at least the
// given minimum, else null.
template <typename T>
const T* optionCast(const QStyleOption* option, int minimumVersion)
{
    const T* cast = qstyleoption_cast<const T*>(option);
    return cast && cast->version >= minimumVersion ? cast : nullptr;
}

}  // namespace Orvel::Style
