/*
 * Memoizes text extents per font. TextExtentCache keeps one FontTextExtents per distinct font,
 * found by linear search with QFont equality, and each table maps texts to extents measured once
 * with its own QFontMetricsF.
 */
#include "orvellib/style/metrics/TextExtentCache.h"

#include <algorithm>
#include <numeric>

namespace Orvel::Style {

FontTextExtents::FontTextExtents(const QFont& font)
    : font_(font)
    , metrics_(font)
{
}

TextExtent FontTextExtents::of(const QString& text)
{
    const auto found = extents_.constFind(text);
    if (found != extents_.constEnd())
        return *found;
    const TextExtent extent = textExtent(metrics_, text);
    extents_.insert(text, extent);
    return extent;
}

TextExtentCache::TextExtentCache(int capacity)
    : capacity_(capacity)
{
}

std::shared_ptr<FontTextExtents> TextExtentCache::inFont(const QFont& font)
{
    // Counts the texts across all fonts on each call. Past the capacity (200001 with the default),
    // the whole cache empties before the lookup; tables callers still hold survive through their
    // shared_ptr.
    const int held = std::accumulate(fonts_.begin(), fonts_.end(), 0,
                                     [](int sum, const auto& extents) { return sum + extents->size(); });
    if (held > capacity_)
        clear();
    const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                    [&font](const auto& extents) { return extents->font() == font; });
    if (found != fonts_.end())
        return *found;
    // A font not seen before gets a new empty table, appended and shared with the caller.
    fonts_.push_back(std::make_shared<FontTextExtents>(font));
    return fonts_.back();
}

void TextExtentCache::clear()
{
    fonts_.clear();
}

}  // namespace Orvel::Style
