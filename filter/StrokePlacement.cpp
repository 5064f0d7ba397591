/*
 * Picks, traces and hands over strokes until the canvas is covered. Each round takes the best of
 * random start pixels, sizes a stroke from that pixel's length factor and a random thickness,
 * traces it and sends it to the painter if it reaches far enough. Every read of coverage or canvas
 * waits on the painter first, so workers can still be painting earlier strokes while new ones are
 * chosen. Strokes that are too short loosen the tracing tolerance for the rest of the run.
 */
#include "filter/StrokePlacement.h"

#include "filter/BristleCount.h"
#include "filter/FilterRandom.h"
#include "filter/FilterSettings.h"
#include "filter/StrokeContext.h"
#include "filter/StrokePainter.h"
#include "filter/TracedStroke.h"

#include <cmath>
#include <cstddef>

namespace Pentimor::Filter {

namespace {

// Candidates tried per start point; an unpainted one ends the search early.
constexpr int kCandidates = 80;
constexpr int kMaxRejections = 250000;
// The score is coverage plus a colour term of at most 1.275, so a best start above 35 needs
// coverage above 33.725 at every candidate tried.
constexpr float kCoveredScore = 35.0f;

struct StartPoint
{
    int x = 0;
    int y = 0;
    float score = 3e38f;
};

// Picks the start point among random candidates: the first unpainted one, else
// the one with the smallest coverage plus colour-mismatch score.
StartPoint pickStartPoint(StrokeContext &context, StrokePainter &painter)
{
    StartPoint best;
    const unsigned width = static_cast<unsigned>(context.width);
    const unsigned height = static_cast<unsigned>(context.height);
    for (int k = 0; k < kCandidates; ++k) {
        const int x = static_cast<int>(static_cast<unsigned>(context.rng.draw15()) % width);
        const int y = static_cast<int>(static_cast<unsigned>(context.rng.draw15()) % height);
        const std::size_t p = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
        // A worker may still be changing this pixel, so the wait makes coverage and canvas show
        // every stroke handed over so far.
        painter.waitForPixel(x, y);
        const float c = context.coverage[p];
        if (c == 0.0f) {
            best.x = x;
            best.y = y;
            best.score = 0.0f;
            break;
        }
        const float *source = context.source + 4 * p;
        const float *canvas = context.canvas + 4 * p;
        const float dR = std::fabs(source[0] - canvas[0]);
        const float dG = std::fabs(source[1] - canvas[1]);
        const float dB = std::fabs(source[2] - canvas[2]);
        // The colour term is (255 - weighted mismatch) * 0.005. An exact match adds 1.275 and a
        // 255 mismatch in every channel adds 0, so among covered pixels the least covered and most
        // off-colour one scores lowest.
        const float score = (((dB * -0.114f + 255.0f) + dG * -0.587f) + dR * -0.299f) * 0.005f + c;
        if (score < best.score) {
            best.x = x;
            best.y = y;
            best.score = score;
        }
    }
    return best;
}

} // namespace

void placeStrokes(StrokeContext &context, StrokePainter &painter)
{
    const FilterSettings &settings = context.settings;
    const ScaledValues &scaled = context.scaled;
    int rejections = 0;
    float traceTolerance = settings.tolerance;
    float maxScore = 0.0f;
    for (;;) {
        const StartPoint start = pickStartPoint(context, painter);
        const std::size_t p = static_cast<std::size_t>(start.y)
                * static_cast<std::size_t>(context.width)
            + static_cast<std::size_t>(start.x);
        const float lf = context.lengthFactor[p];
        const float u = context.rng.uniform();
        // For u in [0, 1), the random factor widens the stroke by up to a quarter.
        const float thickness = (u * 0.25f + 1.0f) * (scaled.thickness * lf);
        const int bristleCount = bristleCountOf(settings.hairDensity, thickness, scaled.hair);
        const float length = lf * scaled.length;
        const TracedStroke stroke = traceStroke(context, start.x, start.y, bristleCount, thickness,
                                                length, traceTolerance);
        // maxScore follows the highest start score so far, rejected starts included, but it is
        // tested only after a painted stroke.
        const float nextMax = start.score > maxScore ? start.score : maxScore;
        // reach() is a fraction of length, so a reach of 0.4 with length 50 gives 20 pixels, which
        // must beat minLength.
        if (stroke.reach() * length > scaled.minLength) {
            painter.paint(stroke);
            ++context.counts.strokes;
            maxScore = nextMax;
            if (nextMax > kCoveredScore)
                break;
        } else {
            // Tested before counting, so 250000 rejections are counted and the next one ends the
            // loop.
            if (rejections == kMaxRejections)
                break;
            ++rejections;
            ++context.counts.rejectedStrokes;
            // Each rejection adds a 50000th of the base tolerance, so after 50000 rejections
            // strokes trace at twice it. prepareStroke still gets the base value.
            traceTolerance = traceTolerance + settings.tolerance * 2e-5f;
            maxScore = nextMax;
        }
    }
}

} // namespace Pentimor::Filter
