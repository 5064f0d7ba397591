#pragma once

#include "orvellib/style/DarkStyle.h"
#include "orvellib/style/MidStyle.h"
#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernGray.h"
#include "orvellib/style/ModernLightShadow.h"
#include "orvellib/style/ModernMidShadow.h"
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelStyle.h"

#include <array>

// One style class of the OrvelStyle family with the name it reports.
struct FamilyStyle {
    const char* name;
    Orvel::Style::OrvelStyle* (*create)();
};

template <typename Style>
Orvel::Style::OrvelStyle* createFamilyStyle()
{
    return new Style;
}

// Every style class of the family, in the order of the library's style list.
inline const std::array<FamilyStyle, 8> familyStyles = {{
    {"OrvelStyle", createFamilyStyle<Orvel::Style::OrvelStyle>},
    {"DarkStyle", createFamilyStyle<Orvel::Style::DarkStyle>},
    {"MidStyle", createFamilyStyle<Orvel::Style::MidStyle>},
    {"ModernStyle", createFamilyStyle<Orvel::Style::ModernStyle>},
    {"ModernGray", createFamilyStyle<Orvel::Style::ModernGray>},
    {"ModernDarkShadow", createFamilyStyle<Orvel::Style::ModernDarkShadow>},
    {"ModernLightShadow", createFamilyStyle<Orvel::Style::ModernLightShadow>},
    {"ModernMidShadow", createFamilyStyle<Orvel::Style::ModernMidShadow>},
}};
