/*
 * Answers questions about the installed application style by casting QApplication::style() to
 * BaseStyle, and falls back to neutral answers (scale 1.0, false) when a style outside that family
 * is installed. The dark-product test looks the product code up in a fixed list.
 */
#include "orvellib/style/StyleQueries.h"

#include "orvellib/style/BaseStyle.h"
#include "orvellib/style/WidgetProperties.h"

#include "orvellib/base/ProductIdentity.h"

#include <QApplication>

#include <algorithm>
#include <iterator>

namespace Orvel::Style {
namespace {

// Product codes of the maker's products with a dark user interface.
constexpr int darkProductIds[] = {
    101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 115, 116, 117, 118,
    119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135,
};
// Fails the build if the list's length changes without this count changing too.
static_assert(std::size(darkProductIds) == 34);

const BaseStyle* familyStyle()
{
    return dynamic_cast<const BaseStyle*>(QApplication::style());
}

}  // namespace

double styleScale()
{
    const BaseStyle* style = familyStyle();
    return style ? style->scale() : 1.0;
}

bool isModernStyle()
{
    const BaseStyle* style = familyStyle();
    return style && style->isModern();
}

bool isDarkShadowStyle()
{
    const BaseStyle* style = familyStyle();
    return style && style->level() == StyleLevel::Shadowed && isDarkProduct();
}

bool isDarkProduct()
{
    return std::find(std::begin(darkProductIds), std::end(darkProductIds), productId())
        != std::end(darkProductIds);
}

QString styleResourceFolder()
{
    // Unlike the other queries, this one reads whatever style is installed; a style without the
    // property gives an empty string.
    return QApplication::style()->property(WidgetProperty::resourcePath).toString();
}

}  // namespace Orvel::Style
