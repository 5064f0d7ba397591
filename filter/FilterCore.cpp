#include "filter/FilterCore.h"

#include "filter/BristleArrays.h"
#include "filter/ChannelLayout.h"
#include "filter/CompositeOverWhite.h"
#include "filter/CoreBudget.h"
#include "filter/DeformImage.h"
#include "filter/FilterRandom.h"
#include "filter/FilterSettings.h"
#include "filter/FinishingPass.h"
#include "filter/GaussianGradients.h"
#include "filter/MedianFilter.h"
#include "filter/OrientationField.h"
#include "filter/ParallelRows.h"
#include "filter/ReliefLighting.h"
#include "filter/ScaledValues.h"
#include "filter/SettingsGuard.h"
#include "filter/StrokeContext.h"
#include "filter/StrokePainter.h"
#include "filter/StrokePlacement.h"
#include "filter/VividWhitening.h"
#include "filter/WorkingPlanes.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace Pentimor::Filter {

namespace {

constexpr int kMinFrameSide = 10;
constexpr float kGradientSigma = 0.85f;
// Below this many pixels strokes are painted without further threads.
constexpr std::size_t kMinPixelsForStrokeWorkers = 256 * 256;

std::size_t pixelCount(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Runs work(pixelBegin, pixelEnd) over the pixels of whole rows, split into
// blocks of rows that run at once.
template <typename Work>
void parallelPixels(int width, int height, const Work &work)
{
    const std::size_t rowPixels = static_cast<std::size_t>(width);
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        work(rowPixels * static_cast<std::size_t>(rowBegin),
             rowPixels * static_cast<std::size_t>(rowEnd));
    });
}

std::uint8_t roundHalfAway(float value)
{
    return static_cast<std::uint8_t>(static_cast<int>(value >= 0.0f ? value + 0.5f : value - 0.5f));
}

// Writes the frame's alpha to dst and, as 0..1, to the output plane, which
// holds only the alpha (one float per pixel): the lit and whitened colours are
// made in place in the canvas. With deformation on, the alpha is first deformed
// with the source plane's colours.
void prepareAlpha(int width, int height, const std::uint8_t *src, std::uint8_t *dst,
                  const ChannelLayout &layout, const FilterSettings &settings,
                  WorkingPlanes &planes)
{
    const std::size_t stride = static_cast<std::size_t>(layout.count);
    const int alphaByte = layout.map[ChannelAlpha];
    float *source = planes.source.data();
    float *output = planes.output.data();
    if (settings.deformAmount != 0) {
        parallelPixels(width, height, [&](std::size_t begin, std::size_t end) {
            for (std::size_t p = begin; p < end; ++p)
                source[4 * p + FloatPlane::Alpha] = static_cast<float>(src[stride * p + alphaByte]);
        });
        const long long w = width;
        const long long h = height;
        const float diagonal = std::sqrt(static_cast<float>(w * w + h * h));
        const float strength = (6.0f / static_cast<float>(settings.deformDetail))
            * (static_cast<float>(settings.deformAmount) * (diagonal * 0.001f));
        const std::int32_t dims[2] = {width, height};
        const std::int32_t topLeft[2] = {0, 0};
        std::int32_t seed = settings.deformSeed;
        deformImage(dims, topLeft, dims, settings.deformDetail, seed, source, strength);
        parallelPixels(width, height, [&](std::size_t begin, std::size_t end) {
            for (std::size_t p = begin; p < end; ++p) {
                const float a = source[4 * p + FloatPlane::Alpha];
                dst[stride * p + alphaByte] = roundHalfAway(a);
                output[p] = a / 255.0f;
            }
        });
        return;
    }
    parallelPixels(width, height, [&](std::size_t begin, std::size_t end) {
        for (std::size_t p = begin; p < end; ++p) {
            const std::uint8_t alpha = src[stride * p + alphaByte];
            if (dst != src)
                dst[stride * p + alphaByte] = alpha;
            output[p] = static_cast<float>(alpha) / 255.0f;
            source[4 * p + FloatPlane::Alpha] = 0.0f;
        }
    });
}

// Builds the length factor and the two direction planes from the source
// plane's luminance gradients and orientation field. The temporaries live only
// inside this function.
void buildStrokeGuides(int width, int height, const FilterSettings &settings, WorkingPlanes &planes)
{
    FloatPlane gx = FloatPlane::uninitialised(width, height, 1);
    FloatPlane gy = FloatPlane::uninitialised(width, height, 1);
    {
        FloatPlane magnitude = FloatPlane::uninitialised(width, height, 1);
        {
            FloatPlane luminance = FloatPlane::uninitialised(width, height, 1);
            const float *source = planes.source.data();
            float *y = luminance.data();
            parallelPixels(width, height, [&](std::size_t begin, std::size_t end) {
                for (std::size_t p = begin; p < end; ++p) {
                    const float *pixel = source + 4 * p;
                    y[p] = (0.299f * pixel[0] + 0.587f * pixel[1]) + 0.114f * pixel[2];
                }
            });
            gaussianGradients(width, height, y, gx.data(), gy.data(), magnitude.data(),
                              kGradientSigma);
        }
        planes.lengthFactor = FloatPlane::uninitialised(width, height, 1);
        float *lf = planes.lengthFactor.data();
        const float *m = magnitude.data();
        parallelPixels(width, height, [&](std::size_t begin, std::size_t end) {
            for (std::size_t p = begin; p < end; ++p)
                lf[p] = (settings.lengthFactor + m[p]) / (m[p] + 1.0f);
        });
    }
    FloatPlane theta = FloatPlane::uninitialised(width, height, 1);
    const std::int32_t rect[4] = {0, 0, width, height};
    orientationField(rect, theta.data(), gx.data(), gy.data(), settings.gradientThreshold);
    planes.directionX = FloatPlane::uninitialised(width, height, 1);
    planes.directionY = FloatPlane::uninitialised(width, height, 1);
    float *dirX = planes.directionX.data();
    float *dirY = planes.directionY.data();
    const float *angle = theta.data();
    parallelPixels(width, height, [&](std::size_t begin, std::size_t end) {
        for (std::size_t p = begin; p < end; ++p) {
            dirX[p] = std::sin(angle[p]);
            dirY[p] = -std::cos(angle[p]);
        }
    });
}

void paintFrame(int width, int height, const std::uint8_t *src, std::uint8_t *dst,
                const FilterSettings &settings, StrokeCounts &counts, int strokeWorkers)
{
    ChannelLayout layout;
    const std::int32_t ids[] = {ChannelAlpha, ChannelRed, ChannelGreen, ChannelBlue};
    buildChannelLayout(layout, ids, 4, -1);
    const ScaledValues scaled = scaledValues(settings, sizeScaleFactor(width, height));
    const int radius = static_cast<int>(settings.medianRadius);

    WorkingPlanes planes;
    // Every plane below is written in full by its first stage, on all cores.
    planes.output = FloatPlane::uninitialised(width, height, 1);
    planes.source = FloatPlane::uninitialised(width, height, 4);
    qWarning("FO.1\n");
    medianFilter(width, height, radius, radius, layout, src, planes.source.data());

    qWarning("FO.2\n");
    prepareAlpha(width, height, src, dst, layout, settings, planes);

    buildStrokeGuides(width, height, settings, planes);
    planes.canvas = FloatPlane::uninitialised(width, height, 4);
    planes.coverage = FloatPlane::uninitialised(width, height, 1);
    const float *source = planes.source.data();
    float *canvas = planes.canvas.data();
    float *coverage = planes.coverage.data();
    parallelPixels(width, height, [&](std::size_t begin, std::size_t end) {
        for (std::size_t p = begin; p < end; ++p) {
            for (int c = 0; c < 3; ++c)
                canvas[4 * p + c] = source[4 * p + c];
            canvas[4 * p + FloatPlane::Alpha] = 0.0f;
            coverage[p] = 0.0f;
        }
    });

    qWarning("FO.4\n");
    FilterRandom rng(static_cast<std::uint32_t>(static_cast<int>(settings.seed + 10.0f)));
    BristleArrays bristles;
    StrokeContext context{width,
                          height,
                          planes.source.data(),
                          planes.canvas.data(),
                          planes.coverage.data(),
                          planes.lengthFactor.data(),
                          planes.directionX.data(),
                          planes.directionY.data(),
                          settings,
                          scaled,
                          rng,
                          bristles,
                          counts};
    {
        // A negative count: the default count, as far as free cores allow.
        const CoreLease strokeCores(strokeWorkers < 0 ? defaultStrokeWorkers(width, height) : 0);
        StrokePainter painter(context, strokeWorkers < 0 ? strokeCores.count() : strokeWorkers);
        placeStrokes(context, painter);
    }

    qWarning("FO.5\n");
    {
        // Each finishing stroke usually covers the pixels scanned next, so
        // the next one waits for it anyway: they are painted here.
        StrokePainter painter(context, 0);
        finishStrokes(context, painter);
    }

    qWarning("FO.8\n");
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        applyRelief(planes.canvas.data(), planes.coverage.data(), width, height, scaled.relief,
                    rowBegin, rowEnd);
        applyVivid(planes.canvas.data(), planes.coverage.data(), width, settings.vivid, rowBegin,
                   rowEnd);
    });

    qWarning("FO.10\n");
    qWarning("FO.11\n");
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        compositeOverWhite(planes.canvas.data(), planes.output.data(), dst, layout, width, rowBegin,
                           rowEnd);
    });
    qWarning("FO.12\n");
}

} // namespace

int defaultStrokeWorkers(int width, int height)
{
    if (pixelCount(width, height) < kMinPixelsForStrokeWorkers)
        return 0;
    // The calling thread picks and traces the strokes; every other core paints.
    return usableCores() - 1;
}

bool FilterCoreCounted(const std::int32_t dims[2], const std::uint8_t *src, std::uint8_t *dst,
                       const FilterSettings *settings, StrokeCounts &counts, int strokeWorkers)
{
    const int width = dims[0];
    const int height = dims[1];
    // The filter's log: this line, a numbered "FO.n" line before each stage and
    // the exit line, all warnings of the default category, which the logger
    // shows or drops by its rules. Their order is fixed; tools time the stages
    // by them.
    qWarning("FilterCore(): dstRect = [(%d, %d),(%d x %d)]\n", 0, 0, width, height);
    if (width <= 0 || height <= 0)
        return true;
    if (width < kMinFrameSide || height < kMinFrameSide) {
        if (dst != src)
            std::memcpy(dst, src, 4 * pixelCount(width, height));
        return true;
    }
    // This thread's core counts against the cores the stages' threads lease.
    const CoreLease callerCore = CoreLease::forCallingThread();
    paintFrame(width, height, src, dst, guardFilterSettings(*settings), counts, strokeWorkers);
    qWarning("FilterCore(): exit\n");
    return true;
}

bool FilterCore(const std::int32_t dims[2], const std::uint8_t *src, std::int32_t /*srcRowBytes*/,
                std::uint8_t *dst, std::int32_t /*dstRowBytes*/, std::int32_t /*reserved*/,
                const FilterSettings *settings)
{
    StrokeCounts counts;
    return FilterCoreCounted(dims, src, dst, settings, counts, -1);
}

} // namespace Pentimor::Filter
