#pragma once

class QObject;

namespace Orvel::Style {

// The unscaled pixel size of the application font when none is stored.
constexpr int defaultFontPixelSize = 12;

// Sets the application font's pixel size to the stored unscaled size
// ("FontSizeScaled" on the application object, 12 when absent) times the
// style scale, truncated.
void applyFontSizeScaled(QObject* application);

}  // namespace Orvel::Style
