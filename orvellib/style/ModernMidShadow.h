#pragma once

#include "orvellib/style/ModernDarkShadow.h"

namespace Orvel::Style {

// The shadowed modern look, mid-grey.
// Its colours and images come from ":/Styles/ModernMidShadow/".
class ModernMidShadow : public ModernDarkShadow {
    Q_OBJECT

public:
    ModernMidShadow();
};

}  // namespace Orvel::Style
