#pragma once

#include "orvellib/style/ModernStyle.h"

namespace Orvel::Style {

// The shadowed modern look, dark.
// Its colours and images come from ":/Styles/ModernDarkShadow/".
class ModernDarkShadow : public ModernStyle {
    Q_OBJECT

public:
    ModernDarkShadow();
};

}  // namespace Orvel::Style
