#pragma once

#include "tests/orvellib/style/harness/OptionFactory.h"

#include "orvellib/style/OrvelStyle.h"

#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

// The three drawing levels of the style family, for tables over all of them.
enum class Level { Classic, Modern, DarkShadow };

const char* levelName(Level level);

// Installs a fresh style of the level as the application style at the scale,
// with an empty pixmap cache (skin images are rendered at the application
// style's scale).
Orvel::Style::OrvelStyle* installLevel(Level level, double scale);

using WidgetFactory = std::function<std::unique_ptr<QWidget>()>;

// A widget of type W with the properties set; a child of a plain window when
// child is true (the window owns it, targetOf finds it).
template <typename W = QWidget>
WidgetFactory makeWidget(std::initializer_list<std::pair<const char*, QVariant>> properties = {},
                         bool child = false)
{
    std::vector<std::pair<const char*, QVariant>> list(properties);
    return [list, child] {
        auto widget = std::make_unique<W>();
        for (const auto& [name, value] : list)
            widget->setProperty(name, value);
        if (!child)
            return std::unique_ptr<QWidget>(std::move(widget));
        auto window = std::make_unique<QWidget>();
        widget->setObjectName(QStringLiteral("target"));
        widget.release()->setParent(window.get());
        return window;
    };
}

// The widget a factory made for the call: the child named "target", or the
// widget itself.
QWidget* targetOf(QWidget* root);
