#pragma once

#include <QCommonStyle>

namespace Orvel::Style {

// The three drawing levels of the family: the classic drawing, the modern one
// and the shadowed modern one. Each style draws at one of them.
enum class StyleLevel { Classic, Modern, Shadowed };

// Root of the library's style family. It adds only what code outside a style
// asks of the installed style: whether it draws the modern look, at which
// level and at which UI scale. It has no meta-object of its own, so code
// tests membership of the family with dynamic_cast.
class BaseStyle : public QCommonStyle {
public:
    BaseStyle() = default;

    virtual bool isModern() const = 0;
    virtual StyleLevel level() const = 0;
    // The UI scale the style draws at.
    virtual double scale() const = 0;
};

}  // namespace Orvel::Style
