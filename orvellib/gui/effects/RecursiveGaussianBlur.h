#pragma once

#include <QImage>

namespace Orvel::GUI {

// The coefficients of a recursive (third-order IIR) Gaussian filter of
// standard deviation sigma: y[i] = g x[i] + d1 y[i-1] + d2 y[i-2] + d3 y[i-3].
struct GaussianCoefficients {
    float g;
    float d1;
    float d2;
    float d3;
};
GaussianCoefficients gaussianCoefficients(float sigma);

// Blurs an 8-bit alpha (or grayscale) image in place, first every row, then
// every column, each forwards and then backwards. A line equal to the line
// before it is not filtered again: the previous result is copied. The cost
// does not depend on sigma.
void blurAlphaPlane(QImage& plane, float sigma);

}  // namespace Orvel::GUI
