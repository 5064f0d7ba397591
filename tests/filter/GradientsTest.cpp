/*
 * Checks GaussianTaps and gaussianGradients. It pins the tap values at sigma 0.85 and the tap cap
 * for a wide sigma, then checks that a flat frame gives zero and that ramps give signed
 * derivatives. It also requires bit-for-bit equality with a reference that smooths along one axis
 * and then differentiates the smoothed plane, with edges clamped, on random frames.
 */
#include "filter/GaussianGradients.h"
#include "filter/GaussianTaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace Pentimor::Filter;

namespace {

TEST(GaussianTaps, FiveTapsAtTheFilterSigma)
{
    const GaussianTaps taps(0.85f);
    // Five taps means a one-sided kernel reaching four pixels each way from the centre.
    ASSERT_EQ(taps.count, 5);
    // The centre tap is also checked exactly, on top of the tolerance checks below.
    EXPECT_EQ(taps.smooth[0], 0.894085884f);
    const float smooth[] = {0.8940859f, 0.5174766f, 0.0955850f, 0.0051370f, 0.0000748f};
    // The derivative has no centre weight, and its later taps are negative, so a luminance rising
    // toward larger coordinates gives a positive result.
    const float derivative[] = {0.0f, -0.6928071f, -0.1737772f, -0.0081910f, -0.0000860f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(taps.smooth[i], smooth[i], 1e-7f) << i;
        EXPECT_NEAR(taps.derivative[i], derivative[i], 1e-7f) << i;
    }
}

TEST(GaussianTaps, WideGaussianStopsAtTenTaps)
{
    // With sigma 8 the tap count is clamped to MaxTaps rather than following the width of the
    // Gaussian.
    EXPECT_EQ(GaussianTaps(8.0f).count, GaussianTaps::MaxTaps);
}

struct Gradients
{
    // The -9 fill marks outputs that were never written, which is how the ramp test sees that a
    // null magnitude pointer leaves that buffer alone.
    explicit Gradients(int width, int height)
        : gx(width * height, -9.0f), gy(width * height, -9.0f), magnitude(width * height, -9.0f)
    {
    }
    std::vector<float> gx, gy, magnitude;
};

TEST(GaussianGradients, FlatFrameHasNoGradient)
{
    const int width = 12, height = 9;
    const std::vector<float> luminance(width * height, 77.0f);
    Gradients g(width, height);
    gaussianGradients(width, height, luminance.data(), g.gx.data(), g.gy.data(), g.magnitude.data(),
                      0.85f);
    for (int p = 0; p < width * height; ++p) {
        // Every smoothed value of a constant plane comes from the same float operations on equal
        // inputs, so each difference is exactly zero and exact equality holds.
        EXPECT_EQ(g.gx[p], 0.0f);
        EXPECT_EQ(g.gy[p], 0.0f);
        EXPECT_EQ(g.magnitude[p], 0.0f);
    }
}

// Luminance rising to the right: gx positive, gy exactly 0; rising downward
// the other way round. Each row (column) is the same, so the derivative of a
// ramp far from the edges is the sum of 2 m |dv[m]|.
TEST(GaussianGradients, RampsGiveSignedDerivatives)
{
    const int width = 24, height = 20;
    std::vector<float> horizontal(width * height), vertical(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            horizontal[y * width + x] = static_cast<float>(x);
            vertical[y * width + x] = static_cast<float>(y);
        }
    const GaussianTaps taps(0.85f);
    // The derivative of a ramp v = x is the sum of d[m]((x - m) - (x + m)) = -2m d[m]. With the
    // taps above, slope is about 2.1306 and smoothSum about 2.1306, so the expected centre value
    // is about 4.539.
    float slope = 0.0f;
    for (int m = 1; m < taps.count; ++m)
        slope += -taps.derivative[m] * 2.0f * m;
    // The symmetric smoothing pass multiplies a ramp by the sum of its taps, counting each side
    // tap twice.
    float smoothSum = taps.smooth[0];
    for (int m = 1; m < taps.count; ++m)
        smoothSum += 2.0f * taps.smooth[m];

    Gradients h(width, height);
    gaussianGradients(width, height, horizontal.data(), h.gx.data(), h.gy.data(),
                      h.magnitude.data(), 0.85f);
    Gradients v(width, height);
    // Null magnitude: only gx and gy are wanted, and the check below expects v.magnitude to keep
    // its -9 fill.
    gaussianGradients(width, height, vertical.data(), v.gx.data(), v.gy.data(), nullptr, 0.85f);
    // Pixel (12, 10) lies at least eight pixels (four smoothing plus four derivative taps) from
    // every edge, so no clamped lookup reaches the expected value.
    const int centre = 10 * width + 12;
    EXPECT_NEAR(h.gx[centre], slope * smoothSum, 1e-3f);
    EXPECT_NEAR(v.gy[centre], slope * smoothSum, 1e-3f);
    for (int p = 0; p < width * height; ++p) {
        // Clamping flattens the ramp near the edges but never reverses it, so gx stays positive at
        // every pixel.
        EXPECT_GT(h.gx[p], 0.0f);
        EXPECT_EQ(h.gy[p], 0.0f);
        // gy is exactly 0 here, so sqrt(gy*gy + gx*gx) must equal sqrt(gx*gx) bit for bit.
        EXPECT_EQ(h.magnitude[p], std::sqrt(h.gx[p] * h.gx[p]));
        EXPECT_EQ(v.gx[p], 0.0f);
        EXPECT_GT(v.gy[p], 0.0f);
        EXPECT_EQ(v.magnitude[p], -9.0f); // no magnitude asked for
    }
}

// Pixel by pixel from the definition, coordinates clamped at the edges.
Gradients referenceGradients(int width, int height, const std::vector<float> &luminance,
                             const GaussianTaps &taps)
{
    // Out-of-range coordinates are clamped, which replicates the edge pixels.
    auto at = [&](const std::vector<float> &plane, int x, int y) {
        return plane[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    };
    // First pass: sh is smoothed along x and feeds gx, sv is smoothed along y and feeds gy.
    std::vector<float> sh(width * height), sv(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float h = taps.smooth[0] * at(luminance, x, y);
            float v = taps.smooth[0] * at(luminance, x, y);
            for (int m = 1; m < taps.count; ++m) {
                h += taps.smooth[m] * (at(luminance, x - m, y) + at(luminance, x + m, y));
                v += taps.smooth[m] * (at(luminance, x, y - m) + at(luminance, x, y + m));
            }
            sh[y * width + x] = h;
            sv[y * width + x] = v;
        }
    Gradients g(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float gx = 0.0f, gy = 0.0f;
            for (int m = 1; m < taps.count; ++m) {
                // Each tap pairs the left and right neighbours; derivative[m] is negative, so a
                // value rising to the right gives a positive gx.
                gx += taps.derivative[m] * (at(sh, x - m, y) - at(sh, x + m, y));
                gy += taps.derivative[m] * (at(sv, x, y - m) - at(sv, x, y + m));
            }
            const int p = y * width + x;
            g.gx[p] = gx;
            g.gy[p] = gy;
            g.magnitude[p] = std::sqrt(gy * gy + gx * gx);
        }
    return g;
}

TEST(GaussianGradients, EqualsPixelByPixelDefinition)
{
    const struct
    {
        int width, height;
    } sizes[] = {{3, 2}, {17, 9}, {40, 75}};
    // Fixed seed. The 3 x 2 frame is narrower than the kernel, so nearly every lookup in it is
    // clamped.
    std::mt19937 engine(4);
    for (const auto &size : sizes) {
        std::vector<float> luminance(size.width * size.height);
        for (float &v : luminance)
            v = std::uniform_real_distribution<float>(0.0f, 255.0f)(engine);
        Gradients g(size.width, size.height);
        gaussianGradients(size.width, size.height, luminance.data(), g.gx.data(), g.gy.data(),
                          g.magnitude.data(), 0.85f);
        const Gradients expected = referenceGradients(size.width, size.height, luminance,
                                                      GaussianTaps(0.85f));
        // Vector equality compares floats exactly, so gaussianGradients must add its terms in the
        // same order as the reference.
        EXPECT_EQ(g.gx, expected.gx) << size.width << "x" << size.height;
        EXPECT_EQ(g.gy, expected.gy) << size.width << "x" << size.height;
        EXPECT_EQ(g.magnitude, expected.magnitude) << size.width << "x" << size.height;
    }
}

} // namespace
