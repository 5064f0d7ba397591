#pragma once

#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernStyle.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyleOption>

#include <vector>

// What a style was asked to draw while drawing a control: the primitives with
// their rectangle and state, and the options of the control elements.
struct StyleCalls {
    struct Primitive {
        QStyle::PrimitiveElement element;
        QRect rect;
        QStyle::State state;
    };
    struct Control {
        QStyle::ControlElement element;
        QPalette palette;
    };
    std::vector<Primitive> primitives;
    std::vector<Control> controls;

    std::vector<Primitive> primitivesOf(QStyle::PrimitiveElement element) const
    {
        std::vector<Primitive> found;
        for (const Primitive& p : primitives)
            if (p.element == element)
                found.push_back(p);
        return found;
    }
};

// A style of the family that records the primitives and control elements it
// draws (also those Qt's common style asks it for) and then draws them.
template <typename Base>
class RecordingStyle : public Base {
public:
    explicit RecordingStyle(StyleCalls& calls)
        : calls_(calls)
    {
    }

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override
    {
        calls_.primitives.push_back({element, option->rect, option->state});
        Base::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override
    {
        calls_.controls.push_back({element, option->palette});
        Base::drawControl(element, option, painter, widget);
    }

private:
    StyleCalls& calls_;
};

// Installs a recording style of the level as the application style.
inline Orvel::Style::OrvelStyle* installRecordingLevel(Level level, double scale, StyleCalls& calls)
{
    Orvel::Style::OrvelStyle* style = nullptr;
    switch (level) {
    case Level::Classic:
        style = new RecordingStyle<Orvel::Style::OrvelStyle>(calls);
        break;
    case Level::Modern:
        style = new RecordingStyle<Orvel::Style::ModernStyle>(calls);
        break;
    default:
        style = new RecordingStyle<Orvel::Style::ModernDarkShadow>(calls);
        break;
    }
    style->setScale(scale);
    QPixmapCache::clear();
    QApplication::setStyle(style);
    return style;
}
