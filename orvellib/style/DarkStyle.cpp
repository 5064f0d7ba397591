#include "DarkStyle.h"

namespace Orvel::Style {

DarkStyle::DarkStyle()
{
    setIdentity("DarkStyle");
}

}  // namespace Orvel::Style
