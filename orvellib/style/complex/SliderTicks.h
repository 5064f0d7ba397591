#pragma once

#include <QPoint>
#include <QRect>
#include <QSlider>

#include <vector>

namespace Orvel::Style {

// What places the classic slider's tick marks.
struct SliderTickInput {
    QRect groove;
    Qt::Orientation orientation = Qt::Horizontal;
    QSlider::TickPosition sides = QSlider::NoTicks;
    int minimum = 0;
    int maximum = 0;
    int tickInterval = 0;
    int singleStep = 1;
    int pageStep = 1;
    int available = 0;  // the handle's travel
    int handleLength = 0;
    int tickOffset = 0;  // room for the ticks beside the groove
    double scale = 1.0;
};

// One tick line from the groove side outwards. Its outer end pixel is drawn
// again in the background colour mixed blendPercent : (100 − blendPercent)
// with the tick colour, for the part of the last pixel the tick covers.
struct SliderTick {
    QPoint inner;
    QPoint outer;
    int blendPercent = 0;
};

// The ticks from the minimum to the maximum, longest at the maximum end, on
// each side the input names; positions ignore upsideDown. Without a tick
// interval the single step is used when it moves the handle more than two
// pixels as Qt's common style measures it (with Qt's answers for a single
// step outside the range), else the page step. The step grows to the
// smallest multiple of itself with step × available ≥ maximum − minimum, so
// ticks lie at least a pixel apart and their number stays within the
// slider's length, whatever the range. An empty range gives ticks of no
// extra length.
std::vector<SliderTick> sliderTicks(const SliderTickInput& input);

}  // namespace Orvel::Style
