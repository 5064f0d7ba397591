#pragma once

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/StyleSelection.h"
#include "orvellib/style/StyleTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// One style a user may choose, as the library's style table lists it.
struct FamilyStyle {
    const char* name;
    const Orvel::Style::StyleRow* row;

    // A new style object of the class the name creates, owned by the caller;
    // null when that class is not of the OrvelStyle family.
    Orvel::Style::OrvelStyle* create() const
    {
        std::unique_ptr<QStyle> style(Orvel::Style::createStyle(QLatin1String(name)));
        auto* family = qobject_cast<Orvel::Style::OrvelStyle*>(style.get());
        if (family)
            style.release();
        return family;
    }
};

// Every style a user may choose, in the table's (menu) order: the style tests
// sweep these, so a style added to the table is swept without a test edit.
inline const std::vector<FamilyStyle> familyStyles = [] {
    std::vector<FamilyStyle> styles;
    for (const Orvel::Style::StyleRow& row : Orvel::Style::styleRows()) {
        if (row.choosable)
            styles.push_back({row.name, &row});
    }
    return styles;
}();

inline void PrintTo(const FamilyStyle& style, std::ostream* out)
{
    *out << style.name;
}

// The name of a family style's test case.
inline std::string familyStyleName(const ::testing::TestParamInfo<FamilyStyle>& info)
{
    return info.param.name;
}
