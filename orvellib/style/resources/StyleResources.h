#pragma once

namespace Orvel::Style {

// Makes the compiled-in style resources (":/Styles/", ":/OldStyle/" and
// ":/cursors/") available. Every style constructor calls it; only the first
// call in the process registers them.
void registerStyleResources();

}  // namespace Orvel::Style
