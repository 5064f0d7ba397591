#include "filter/OrientationField.h"

#include "filter/FilterRandom.h"
#include "filter/FloatLanes.h"
#include "filter/MatrixDynamic.h"
#include "filter/MultigridFill.h"
#include "filter/ParallelRows.h"
#include "filter/PlaneAllocator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>

namespace Pentimor::Filter {

using Orvel::MatrixDynamic;

namespace {

// The structure tensor of a pixel in the lanes of one value: Jxx, Jxy, Jyy
// (the fourth lane is unused). The three fields share their mask, so they are
// filled together; every lane gets exactly the arithmetic of its own field.
enum TensorLane { Xx = 0, Xy = 1, Yy = 2 };

// Above this many pixels the fill runs on 3 x 3 blocks.
constexpr std::int64_t fullSizeLimit = 2359297;
constexpr int minReliablePixels = 20;

// Marks the strong pixels of rows rowBegin..rowEnd - 1 fixed and gives them
// the tensor sums of their 3 x 3 neighbourhood (cut at the frame's edges;
// every pixel of it counts); the other pixels of those rows get a zero
// tensor. Sums start from 0. Returns the number of strong pixels in those
// rows.
int seedReliablePixels(PlaneVector<FloatLanes> &tensor, MatrixDynamic<unsigned char> &mask,
                       const float *gx, const float *gy, float threshold, int rowBegin, int rowEnd)
{
    const int width = mask.width();
    const int height = mask.height();
    const float limit = threshold * threshold;
    int reliable = 0;
    for (int y = rowBegin; y < rowEnd; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t p = static_cast<std::size_t>(y) * width + x;
            if (!(gy[p] * gy[p] + gx[p] * gx[p] > limit)) {
                tensor[p] = FloatLanes{};
                continue;
            }
            mask.at(x, y) = 0;
            ++reliable;
            float sxx = 0.0f;
            float sxy = 0.0f;
            float syy = 0.0f;
            for (int wy = std::max(y - 1, 0); wy <= std::min(y + 1, height - 1); ++wy) {
                for (int wx = std::max(x - 1, 0); wx <= std::min(x + 1, width - 1); ++wx) {
                    const std::size_t q = static_cast<std::size_t>(wy) * width + wx;
                    sxx += gx[q] * gx[q];
                    sxy += gx[q] * gy[q];
                    syy += gy[q] * gy[q];
                }
            }
            tensor[p] = FloatLanes{sxx, sxy, syy, 0.0f};
        }
    }
    return reliable;
}

// Twenty fixed pixels at random places with the tensor of the angle -pi/4.
void plantPixels(PlaneVector<FloatLanes> &tensor, MatrixDynamic<unsigned char> &mask, int reliable)
{
    const int width = mask.width();
    const int height = mask.height();
    FilterRandom random(static_cast<std::uint32_t>(reliable * 7 + 11));
    for (int i = 0; i < minReliablePixels; ++i) {
        const int x = random.draw15() % width;
        const int y = random.draw15() % height;
        mask.at(x, y) = 0;
        tensor[static_cast<std::size_t>(y) * width + x] = FloatLanes{1.0f, -1.0f, 1.0f, 0.0f};
    }
}

// The fill for large frames: blocks of 3 x 3 pixels are filled as one element
// (a block with a fixed pixel is fixed at the mean of its fixed pixels), then
// each free pixel mixes its block's value with the neighbouring block towards
// which it lies.
void fillByBlocks(PlaneVector<FloatLanes> &tensor, const MatrixDynamic<unsigned char> &mask)
{
    const int width = mask.width();
    const int height = mask.height();
    const int blocksX = (width + 2) / 3;
    const int blocksY = (height + 2) / 3;
    PlaneVector<FloatLanes> blocks(static_cast<std::size_t>(blocksX) * blocksY);
    MatrixDynamic<unsigned char> blockMask(blocksX, blocksY);
    // Every block reads its own pixels and writes only itself, so block rows
    // run apart; so do the pixel rows below.
    parallelRows(blocksY, [&](int blockRowBegin, int blockRowEnd) {
        for (int by = blockRowBegin; by < blockRowEnd; ++by) {
            for (int bx = 0; bx < blocksX; ++bx) {
                FloatLanes sum{};
                int fixed = 0;
                for (int y = 3 * by; y < std::min(3 * by + 3, height); ++y) {
                    for (int x = 3 * bx; x < std::min(3 * bx + 3, width); ++x) {
                        if (mask.at(x, y) == 0) {
                            sum = sum + tensor[static_cast<std::size_t>(y) * width + x];
                            ++fixed;
                        }
                    }
                }
                blockMask.at(bx, by) = fixed == 0 ? 1 : 0;
                blocks[static_cast<std::size_t>(by) * blocksX + bx] =
                    fixed == 0 ? FloatLanes{} : sum / static_cast<float>(fixed);
            }
        }
    });
    MultigridFill<FloatLanes>(blockMask).smooth(blocks.data());

    auto block = [&](int bx, int by) {
        return blocks[static_cast<std::size_t>(by) * blocksX + bx];
    };
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        for (int y = rowBegin; y < rowEnd; ++y) {
            const int by = y / 3;
            const int ry = y - 3 * by;
            const int ny = std::clamp(by + ry - 1, 0, blocksY - 1);
            for (int x = 0; x < width; ++x) {
                if (mask.at(x, y) == 0)
                    continue;
                const int bx = x / 3;
                const int rx = x - 3 * bx;
                FloatLanes &value = tensor[static_cast<std::size_t>(y) * width + x];
                if (rx == 1 && ry == 1) {
                    value = block(bx, by);
                } else {
                    const int nx = std::clamp(bx + rx - 1, 0, blocksX - 1);
                    value = (2.0f * block(bx, by) + block(nx, ny)) / 3.0f;
                }
            }
        }
    });
}

} // namespace

void orientationField(const std::int32_t rect[4], float *theta, const float *gx, const float *gy,
                      float threshold)
{
    const int width = rect[2] - rect[0];
    const int height = rect[3] - rect[1];
    if (width <= 0 || height <= 0)
        return;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    PlaneVector<FloatLanes> tensor(count);
    MatrixDynamic<unsigned char> mask(width, height);
    mask.fill(1);

    // Each pixel reads the gradients and writes only its own elements, so
    // blocks of rows run apart.
    std::atomic<int> reliableCount{0};
    parallelRows(height, [&](int rowBegin, int rowEnd) {
        reliableCount += seedReliablePixels(tensor, mask, gx, gy, threshold, rowBegin, rowEnd);
    });
    const int reliable = reliableCount.load();
    if (reliable < minReliablePixels)
        plantPixels(tensor, mask, reliable);

    if (static_cast<std::int64_t>(count) < fullSizeLimit)
        MultigridFill<FloatLanes>(mask).smooth(tensor.data());
    else
        fillByBlocks(tensor, mask);

    parallelRows(height, [&](int rowBegin, int rowEnd) {
        const std::size_t end = static_cast<std::size_t>(rowEnd) * static_cast<std::size_t>(width);
        for (std::size_t p = static_cast<std::size_t>(rowBegin) * static_cast<std::size_t>(width);
             p < end; ++p) {
            const FloatLanes &j = tensor[p];
            theta[p] = 0.5f * std::atan2(j[Xy] + j[Xy], j[Xx] - j[Yy]);
        }
    });
}

} // namespace Pentimor::Filter
