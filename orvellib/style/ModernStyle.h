#pragma once

#include "orvellib/style/OrvelStyle.h"

namespace Orvel::Style {

// The modern look: its own drawing, metrics and polishing over the classic style.
// Its colours and images come from ":/Styles/ModernStyle/".
class ModernStyle : public OrvelStyle {
    Q_OBJECT

public:
    ModernStyle();

    bool isModern() const override;
};

}  // namespace Orvel::Style
