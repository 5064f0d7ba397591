#pragma once

#include "orvellib/style/ModernStyle.h"

namespace Orvel::Style {

// The modern look in grey colours.
// Its colours and images come from ":/Styles/ModernGray/".
class ModernGray : public ModernStyle {
    Q_OBJECT

public:
    ModernGray();
};

}  // namespace Orvel::Style
