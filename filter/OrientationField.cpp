#include "filter/OrientationField.h"

#include "filter/FilterRandom.h"
#include "filter/MatrixDynamic.h"
#include "filter/SmoothPyramid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

using Orvel::MatrixDynamic;

namespace {

// Above this many pixels the fill runs on 3 x 3 blocks.
constexpr std::int64_t fullSizeLimit = 2359297;
constexpr int minReliablePixels = 20;

struct StructureTensor
{
    StructureTensor(int width, int height) : xx(width, height), xy(width, height), yy(width, height) {}

    MatrixDynamic<float> xx;
    MatrixDynamic<float> xy;
    MatrixDynamic<float> yy;
};

// Marks the strong pixels fixed and gives them the tensor sums of their 3 x 3
// neighbourhood (cut at the frame's edges; every pixel of it counts). Sums
// start from 0. Returns the number of strong pixels.
int seedReliablePixels(StructureTensor &tensor, MatrixDynamic<unsigned char> &mask, const float *gx,
                       const float *gy, float threshold)
{
    const int width = mask.width();
    const int height = mask.height();
    const float limit = threshold * threshold;
    int reliable = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t p = static_cast<std::size_t>(y) * width + x;
            if (!(gy[p] * gy[p] + gx[p] * gx[p] > limit))
                continue;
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
            tensor.xx.at(x, y) = sxx;
            tensor.xy.at(x, y) = sxy;
            tensor.yy.at(x, y) = syy;
        }
    }
    return reliable;
}

// Twenty fixed pixels at random places with the tensor of the angle -pi/4.
void plantPixels(StructureTensor &tensor, MatrixDynamic<unsigned char> &mask, int reliable)
{
    const int width = mask.width();
    const int height = mask.height();
    FilterRandom random(static_cast<std::uint32_t>(reliable * 7 + 11));
    for (int i = 0; i < minReliablePixels; ++i) {
        const int x = random.draw15() % width;
        const int y = random.draw15() % height;
        mask.at(x, y) = 0;
        tensor.xx.at(x, y) = 1.0f;
        tensor.xy.at(x, y) = -1.0f;
        tensor.yy.at(x, y) = 1.0f;
    }
}

// The fill for large frames: blocks of 3 x 3 pixels are filled as one element
// (a block with a fixed pixel is fixed at the mean of its fixed pixels), then
// each free pixel mixes its block's value with the neighbouring block towards
// which it lies.
void fillByBlocks(MatrixDynamic<float> &m, const MatrixDynamic<unsigned char> &mask)
{
    const int width = m.width();
    const int height = m.height();
    const int blocksX = (width + 2) / 3;
    const int blocksY = (height + 2) / 3;
    MatrixDynamic<float> blocks(blocksX, blocksY);
    MatrixDynamic<unsigned char> blockMask(blocksX, blocksY);
    for (int by = 0; by < blocksY; ++by) {
        for (int bx = 0; bx < blocksX; ++bx) {
            float sum = 0.0f;
            int fixed = 0;
            for (int y = 3 * by; y < std::min(3 * by + 3, height); ++y) {
                for (int x = 3 * bx; x < std::min(3 * bx + 3, width); ++x) {
                    if (mask.at(x, y) == 0) {
                        sum += m.at(x, y);
                        ++fixed;
                    }
                }
            }
            blockMask.at(bx, by) = fixed == 0 ? 1 : 0;
            blocks.at(bx, by) = fixed == 0 ? 0.0f : sum / static_cast<float>(fixed);
        }
    }
    smoothPyramid(blocks, blockMask);

    for (int y = 0; y < height; ++y) {
        const int by = y / 3;
        const int ry = y - 3 * by;
        const int ny = std::clamp(by + ry - 1, 0, blocksY - 1);
        for (int x = 0; x < width; ++x) {
            if (mask.at(x, y) == 0)
                continue;
            const int bx = x / 3;
            const int rx = x - 3 * bx;
            if (rx == 1 && ry == 1) {
                m.at(x, y) = blocks.at(bx, by);
            } else {
                const int nx = std::clamp(bx + rx - 1, 0, blocksX - 1);
                m.at(x, y) = (2.0f * blocks.at(bx, by) + blocks.at(nx, ny)) / 3.0f;
            }
        }
    }
}

void fillFreeElements(MatrixDynamic<float> &m, const MatrixDynamic<unsigned char> &mask)
{
    if (static_cast<std::int64_t>(m.width()) * m.height() < fullSizeLimit)
        smoothPyramid(m, mask);
    else
        fillByBlocks(m, mask);
}

} // namespace

void orientationField(const std::int32_t rect[4], float *theta, const float *gx, const float *gy, float threshold)
{
    const int width = rect[2] - rect[0];
    const int height = rect[3] - rect[1];
    if (width <= 0 || height <= 0)
        return;
    StructureTensor tensor(width, height);
    MatrixDynamic<unsigned char> mask(width, height);
    mask.fill(1);

    const int reliable = seedReliablePixels(tensor, mask, gx, gy, threshold);
    if (reliable < minReliablePixels)
        plantPixels(tensor, mask, reliable);

    fillFreeElements(tensor.xx, mask);
    fillFreeElements(tensor.xy, mask);
    fillFreeElements(tensor.yy, mask);

    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const float *xx = tensor.xx.data();
    const float *xy = tensor.xy.data();
    const float *yy = tensor.yy.data();
    for (std::size_t p = 0; p < count; ++p)
        theta[p] = 0.5f * std::atan2(xy[p] + xy[p], xx[p] - yy[p]);
}
