#pragma once

#include "orvellib/style/ModernDarkShadow.h"

namespace Orvel::Style {

// The shadowed modern look, light; the product's default style.
// Its colours and images come from ":/Styles/ModernLightShadow/".
class ModernLightShadow : public ModernDarkShadow {
    Q_OBJECT

public:
    ModernLightShadow();
};

}  // namespace Orvel::Style
