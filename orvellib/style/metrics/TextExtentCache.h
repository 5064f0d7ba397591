#pragma once

#include "orvellib/style/metrics/TextReach.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace Orvel::Style {

// The extents of texts in one font, each text shaped once.
class FontTextExtents {
public:
    explicit FontTextExtents(const QFont& font);

    const QFont& font() const { return font_; }
    TextExtent of(const QString& text);
    int size() const { return extents_.size(); }

private:
    QFont font_;
    QFontMetricsF metrics_;
    QHash<QString, TextExtent> extents_;
};

// Text extents kept between measurements. A combo box measures all its items
// for its size and at every opening of its list, so a list of thousands of
// items would otherwise be shaped again each time. An extent depends on
// nothing but the font and the text, so nothing here goes stale while the
// application's fonts stay; the owner empties it when they change. Fonts
// that compare equal measure alike (Qt compares what a font asks for, not the
// resolution of the screen it is shown on). Holds about `capacity` texts:
// asked for a font when it holds more, it starts again empty (a caller's
// table stays whole while the caller holds it).
class TextExtentCache {
public:
    explicit TextExtentCache(int capacity = 200000);

    std::shared_ptr<FontTextExtents> inFont(const QFont& font);
    void clear();

private:
    int capacity_;
    std::vector<std::shared_ptr<FontTextExtents>> fonts_;
};

}  // namespace Orvel::Style
