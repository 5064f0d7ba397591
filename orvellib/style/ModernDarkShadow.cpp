#include "orvellib/style/ModernDarkShadow.h"

namespace Orvel::Style {

ModernDarkShadow::ModernDarkShadow()
{
    setIdentity("ModernDarkShadow");
}

}  // namespace Orvel::Style
