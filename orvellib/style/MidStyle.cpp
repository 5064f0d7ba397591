/*
 * Gives the mid-grey classic style its name and resource folder.
 */
#include "orvellib/style/MidStyle.h"

namespace Orvel::Style {

MidStyle::MidStyle()
{
    setIdentity("MidStyle");
}

}  // namespace Orvel::Style
