#pragma once

class QEvent;
class QObject;

namespace Orvel::Style {

// Drag-to-step for spin boxes: with Control held over a spin box's line edit
// the cursor becomes a slider cursor, and dragging steps the spin box by the
// horizontal distance moved. The state is shared by every style object.
// Returns true when the event is consumed (a drag step).
bool handleSpinBoxDragEvent(QObject* watched, QEvent* event);

}  // namespace Orvel::Style
