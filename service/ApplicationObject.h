#pragma once

namespace Pentimor {

// The render application's one application object (OrvelApplication).

// Creates it unless it exists: starts the logger, sets the product's
// translation base name "pentimor_for_ae", creates the object without
// arguments and lets Qt process the pending events once.
void createApplication();

// Deletes the application object if one exists.
void destroyApplication();

}  // namespace Pentimor
