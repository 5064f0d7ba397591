/*
 * Blurs an 8-bit image in place with a recursive Gaussian filter. blurAlphaPlane makes two passes
 * of filterLines, one over rows and one over columns. filterLines copies each line's samples,
 * reuses the previous line's result when the input repeats, and otherwise hands the line to
 * LineFilter. LineFilter runs the causal and anti-causal recursions over the coefficients from
 * gaussianCoefficients. Its two scratch vectors are reused for every line of a pass.
 */
#include "orvellib/gui/effects/RecursiveGaussianBlur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Orvel::GUI {
namespace {

// Filters one line of n samples spaced `stride` bytes apart.
class LineFilter {
public:
    explicit LineFilter(float sigma)
        : c_(gaussianCoefficients(sigma))
    {
    }

    // The forward recursion feeds on its own earlier outputs; near the line's start the missing
    // terms are simply left out, as if they were zero. The backward pass then runs the same
    // recursion from the end over the forward result, which makes the overall response symmetric.
    void run(uchar* line, int n, int stride)
    {
        forward_.assign(size_t(n), 0.0f);
        for (int i = 0; i < n; ++i) {
            float y = c_.g * line[i * stride];
            if (i >= 1)
                y += c_.d1 * forward_[size_t(i - 1)];
            if (i >= 2)
                y += c_.d2 * forward_[size_t(i - 2)];
            if (i >= 3)
                y += c_.d3 * forward_[size_t(i - 3)];
            forward_[size_t(i)] = y;
        }
        backward_.assign(size_t(n), 0.0f);
        for (int i = n - 1; i >= 0; --i) {
            float z = c_.g * forward_[size_t(i)];
            if (i + 1 < n)
                z += c_.d1 * backward_[size_t(i + 1)];
            if (i + 2 < n)
                z += c_.d2 * backward_[size_t(i + 2)];
            if (i + 3 < n)
                z += c_.d3 * backward_[size_t(i + 3)];
            backward_[size_t(i)] = z;
            // The backward value is truncated toward zero and clamped to 0..255, then written back
            // over the input sample; the forward results are already kept in forward_, so
            // overwriting the line is harmless.
            line[i * stride] = uchar(std::clamp(int(z), 0, 255));
        }
    }

private:
    GaussianCoefficients c_;
    std::vector<float> forward_;
    std::vector<float> backward_;
};

// Filters `count` lines of `length` samples; line k starts at base + k * lineStep.
void filterLines(uchar* base, int count, int length, int lineStep, int sampleStep, float sigma)
{
    LineFilter filter(sigma);
    const auto samples = static_cast<size_t>(length);
    std::vector<uchar> previousInput;
    std::vector<uchar> input(samples);
    for (int k = 0; k < count; ++k) {
        uchar* line = base + ptrdiff_t(k) * lineStep;
        for (int i = 0; i < length; ++i)
            input[size_t(i)] = line[ptrdiff_t(i) * sampleStep];
        // A line whose input equals the previous line's input gets the same output, so the
        // previous line's already filtered bytes are copied instead of running the filter again;
        // in the column pass the "previous line" is the column to the left.
        if (k > 0 && input == previousInput) {
            const uchar* previous = line - lineStep;
            for (int i = 0; i < length; ++i)
                line[ptrdiff_t(i) * sampleStep] = previous[ptrdiff_t(i) * sampleStep];
        } else {
            filter.run(line, length, sampleStep);
        }
        // After the swap previousInput holds this line's input. On the first line, input becomes
        // the empty vector, so it is resized to length before it is refilled.
        previousInput.swap(input);
        input.resize(samples);
    }
}

}  // namespace

GaussianCoefficients gaussianCoefficients(float s)
{
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float s4 = s2 * s2;
    // The polynomials in sigma give the pole angle and the two pole magnitudes; they are divided
    // by s⁴, so sigma must be positive, which blurAlphaPlane checks.
    const float theta = (1.364287f * s3 + 0.0088755f * s2 - 0.325534f * s + 0.301621f) / s4;
    const float a = std::exp((1.2397166f * s3 - 0.0001644f * s2 - 0.636358f * s - 0.0536068f) / s4);
    const float b = std::exp((1.1442707f * s3 + 0.0130625f * s2 - 0.750091f * s + 0.254673f) / s4);
    const float d3 = 1.0f / (a * b * b);
    const float d1 = (2.0f * std::cos(theta) * a * b + b * b) * d3;
    const float d2 = -(2.0f * std::cos(theta) * b + a) * d3;
    // g is set to 1 - d1 - d2 - d3, so the four coefficients sum to 1. A constant line therefore
    // keeps its value once the recursion settles.
    return {1.0f - d1 - d2 - d3, d1, d2, d3};
}

void blurAlphaPlane(QImage& plane, float sigma)
{
    // Null images, images that are not one byte per pixel, and sigma of zero or less are left
    // unchanged.
    if (plane.isNull() || plane.depth() != 8 || sigma <= 0.0f)
        return;
    const int stride = plane.bytesPerLine();
    uchar* bits = plane.bits();
    // Row pass: height lines of width samples each, with consecutive lines bytesPerLine apart and
    // consecutive samples adjacent.
    filterLines(bits, plane.height(), plane.width(), stride, 1, sigma);
    // Column pass: width lines of height samples each, with consecutive columns one byte apart and
    // samples a full stride apart. It reads the rows already blurred.
    filterLines(bits, plane.width(), plane.height(), 1, stride, sigma);
}

}  // namespace Orvel::GUI
