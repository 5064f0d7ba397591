#include "orvellib/style/complex/ToolButtonGlow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Orvel::Style {
namespace {

// Alpha above which a pixel counts as part of a glyph.
constexpr int glyphAlpha = 20;
// The squared distance of a pixel with no glyph in reach.
constexpr int noGlyph = 1000000;

// Which pixels of the text image belong to a glyph, row by row.
std::vector<std::uint8_t> glyphMask(const QImage& argb)
{
    std::vector<std::uint8_t> mask(std::size_t(argb.width()) * std::size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            mask[std::size_t(y) * std::size_t(argb.width()) + std::size_t(x)] = qAlpha(line[x]) > glyphAlpha;
    }
    return mask;
}

// The smallest squared distance from (x, y) to a glyph pixel in the square of
// the reach around it, clipped to the image.
int nearestGlyph(const std::vector<std::uint8_t>& mask, int width, int height, int x, int y, int reach)
{
    int best = noGlyph;
    for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach); ++v) {
        const std::uint8_t* row = mask.data() + std::size_t(v) * std::size_t(width);
        const int dy = v - y;
        for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u) {
            if (row[u]) {
                const int dx = u - x;
                best = std::min(best, dx * dx + dy * dy);
            }
        }
    }
    return best;
}

}  // namespace

int glowAlpha(int squaredDistance, int reach)
{
    const int outer = (reach + 1) * (reach + 1);
    if (squaredDistance >= outer)
        return 0;
    const float v = std::fabs(0.5f - std::sqrt(float(squaredDistance) / float(outer))) * 2.0f;
    return qRound((1.0f - v) * (1.0f - v) * 128.0f);
}

QImage glowImage(const QImage& text, int reach, const QColor& colour)
{
    if (text.isNull())
        return QImage();
    QImage glow(text.size(), QImage::Format_ARGB32);
    const QImage argb = text.convertToFormat(QImage::Format_ARGB32);
    if (glow.isNull() || argb.isNull())
        return QImage();
    const std::vector<std::uint8_t> mask = glyphMask(argb);
    const int width = text.width();
    const int height = text.height();
    const int red = colour.red();
    const int green = colour.green();
    const int blue = colour.blue();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(glow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool glyph = mask[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            const int alpha = glyph ? 0 : glowAlpha(nearestGlyph(mask, width, height, x, y, reach), reach);
            line[x] = qRgba(red, green, blue, alpha);
        }
    }
    return glow;
}

}  // namespace Orvel::Style
