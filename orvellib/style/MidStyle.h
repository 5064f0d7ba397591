#pragma once

#include "orvellib/style/OrvelStyle.h"

namespace Orvel::Style {

// The classic drawing in mid-grey colours.
// Its colours and images come from ":/Styles/MidStyle/".
class MidStyle : public OrvelStyle {
    Q_OBJECT

public:
    MidStyle();
};

}  // namespace Orvel::Style
