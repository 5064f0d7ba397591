#pragma once

#include "orvellib/style/OrvelStyle.h"

namespace Orvel::Style {

// The classic drawing in dark colours.
// Its colours and images come from ":/Styles/DarkStyle/".
class DarkStyle : public OrvelStyle {
    Q_OBJECT

public:
    DarkStyle();
};

}  // namespace Orvel::Style
