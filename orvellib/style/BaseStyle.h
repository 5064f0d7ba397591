#pragma once

#include <QCommonStyle>

namespace Orvel::Style {

// Root of the library's style family. It adds only the question whether a
// style draws the modern look; it has no meta-object of its own, so code
// tests membership of the family with dynamic_cast.
class BaseStyle : public QCommonStyle {
public:
    BaseStyle() = default;

    virtual bool isModern() const = 0;
};

}  // namespace Orvel::Style
