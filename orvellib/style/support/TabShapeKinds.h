#pragma once

#include <QTabBar>

namespace Orvel::Style {

inline bool isTriangularTab(QTabBar::Shape shape)
{
    return shape == QTabBar::TriangularNorth || shape == QTabBar::TriangularSouth
        || shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
}

// West and East tabs run along the bar's height: their label is rotated.
inline bool isVerticalTab(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast || shape == QTabBar::TriangularWest
        || shape == QTabBar::TriangularEast;
}

inline bool isSouthTab(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedSouth || shape == QTabBar::TriangularSouth;
}

}  // namespace Orvel::Style
