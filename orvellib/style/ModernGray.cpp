/*
 * Gives the grey modern style its name and resource folder.
 */
#include "orvellib/style/ModernGray.h"

namespace Orvel::Style {

ModernGray::ModernGray()
{
    setIdentity("ModernGray");
}

}  // namespace Orvel::Style
