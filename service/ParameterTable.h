#pragma once

#include "filter/FilterSettings.h"
#include "service/ParamId.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string>

namespace Pentimor {

enum class ParamType { Slider, Combobox, StartGroup, EndGroup };

// How a slider's value becomes one field of the filter's settings:
// ((float)(value - min) / (max - min)) * multiplier + addend in single
// precision, where min and max are the slider's range. An integer field takes
// the result truncated toward zero. Exactly one of the two fields is set.
struct FilterMapping {
    float multiplier;
    float addend;
    float FilterSettings::*floatField;
    std::int32_t FilterSettings::*intField;
};

// One parameter of the effect. Groups and the preset selector carry no range
// and no filter mapping; group closers carry no name.
struct ParameterInfo {
    int id;
    const char* sourceName;  // untranslated display name; nullptr for a group closer
    ParamType type;
    int min;
    int max;
    int def;
    unsigned flags;
    FilterMapping toFilter;
};

namespace ParameterRows {

constexpr unsigned kSupervised = ParamSupervise;
constexpr unsigned kDisabledSupervised = ParamDisabled | ParamSupervise;

constexpr FilterMapping toFilter(float FilterSettings::*field, float multiplier, float addend)
{
    return {multiplier, addend, field, nullptr};
}

constexpr FilterMapping toFilter(std::int32_t FilterSettings::*field, float multiplier, float addend)
{
    return {multiplier, addend, nullptr, field};
}

constexpr ParameterInfo slider(ParamId id, const char* name, int min, int max, int def, FilterMapping map,
                               unsigned flags = kSupervised)
{
    return {id, name, ParamType::Slider, min, max, def, flags, map};
}

constexpr ParameterInfo presetSelector(ParamId id, const char* name, int def)
{
    return {id, name, ParamType::Combobox, 0, 0, def, kSupervised, {}};
}

constexpr ParameterInfo startGroup(ParamId id, const char* name)
{
    return {id, name, ParamType::StartGroup, 0, 0, 0, ParamNoFlags, {}};
}

constexpr ParameterInfo endGroup(ParamId id)
{
    return {id, nullptr, ParamType::EndGroup, 0, 0, 0, ParamNoFlags, {}};
}

using S = FilterSettings;

// The effect's parameters in the order of the description tree, the preset
// selector first. The sliders' order here is the order of the slider value
// block (ParamSettings.h), which presets and render requests rely on.
inline constexpr std::array kParameters = {
    presetSelector(ParamPreset, QT_TRANSLATE_NOOP("PentimorVideo", "Preset"), 2),
    startGroup(ParamImageGroup, QT_TRANSLATE_NOOP("PentimorVideo", "Image")),
    slider(ParamRegion, QT_TRANSLATE_NOOP("PentimorVideo", "Region"), 1, 15, 3,
           toFilter(&S::medianRadius, 14.0f, 1.0f)),
    slider(ParamGradientLevel, QT_TRANSLATE_NOOP("PentimorVideo", "Gradient level"), 0, 100, 13,
           toFilter(&S::gradientThreshold, 200.0f, 0.0f)),
    slider(ParamFactor, QT_TRANSLATE_NOOP("PentimorVideo", "Factor"), 1, 10, 3,
           toFilter(&S::lengthFactor, 9.0f, 1.0f)),
    slider(ParamToleranceStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Tolerance stroke"), 5, 100, 20,
           toFilter(&S::tolerance, 47.5f, 2.5f)),
    slider(ParamFinishing, QT_TRANSLATE_NOOP("PentimorVideo", "Finishing"), 0, 100, 2,
           toFilter(&S::finishingThreshold, 50.0f, 0.0f)),
    slider(ParamRelief, QT_TRANSLATE_NOOP("PentimorVideo", "Relief"), 0, 100, 20,
           toFilter(&S::relief, 0.2f, 0.0f)),
    slider(ParamVividStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Vivid stroke"), 0, 100, 0,
           toFilter(&S::vivid, 100.0f, 0.0f)),
    slider(ParamSeed, QT_TRANSLATE_NOOP("PentimorVideo", "Seed"), 0, 9999, 0, toFilter(&S::seed, 9999.0f, 0.0f)),
    endGroup(ParamImageGroupEnd),
    startGroup(ParamStrokesGroup, QT_TRANSLATE_NOOP("PentimorVideo", "Strokes")),
    slider(ParamThicknessStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Thickness stroke"), 1, 100, 40,
           toFilter(&S::strokeThickness, 99.0f, 1.0f)),
    slider(ParamLengthStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Length stroke"), 1, 100, 40,
           toFilter(&S::strokeLength, 499.0f, 1.0f)),
    slider(ParamMinLengthStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Min length stroke"), 1, 100, 12,
           toFilter(&S::minStrokeLength, 99.0f, 1.0f)),
    slider(ParamThicknessHair, QT_TRANSLATE_NOOP("PentimorVideo", "Thickness hair"), 10, 100, 30,
           toFilter(&S::hairThickness, 4.5f, 0.5f)),
    slider(ParamDensityHair, QT_TRANSLATE_NOOP("PentimorVideo", "Density hair"), 1, 100, 20,
           toFilter(&S::hairDensity, 9.9f, 0.1f)),
    slider(ParamSpreadStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Spread stroke"), 1, 100, 16,
           toFilter(&S::spread, 24.75f, 0.25f)),
    endGroup(ParamStrokesGroupEnd),
    startGroup(ParamAbstractGroup, QT_TRANSLATE_NOOP("PentimorVideo", "Abstract")),
    slider(ParamStrokeHue, QT_TRANSLATE_NOOP("PentimorVideo", "Stroke hue"), 0, 90, 0,
           toFilter(&S::hueJitter, 90.0f, 0.0f)),
    slider(ParamStrokeSaturation, QT_TRANSLATE_NOOP("PentimorVideo", "Stroke saturation"), 0, 40, 0,
           toFilter(&S::saturationJitter, 40.0f, 0.0f)),
    slider(ParamStrokeLuminance, QT_TRANSLATE_NOOP("PentimorVideo", "Stroke luminance"), 0, 100, 0,
           toFilter(&S::luminanceJitter, 100.0f, 0.0f)),
    slider(ParamDeformationAmount, QT_TRANSLATE_NOOP("PentimorVideo", "Deformation amount"), 0, 100, 0,
           toFilter(&S::deformAmount, 100.0f, 0.0f)),
    // Detail and random start disabled because the deformation amount starts at 0.
    slider(ParamDeformationDetail, QT_TRANSLATE_NOOP("PentimorVideo", "Deformation detail"), 2, 25, 12,
           toFilter(&S::deformDetail, 23.0f, 2.0f), kDisabledSupervised),
    slider(ParamDeformationRandom, QT_TRANSLATE_NOOP("PentimorVideo", "Deformation random"), 1, 9999, 1,
           toFilter(&S::deformSeed, 9998.0f, 1.0f), kDisabledSupervised),
    endGroup(ParamAbstractGroupEnd),
};

}  // namespace ParameterRows

constexpr std::size_t kParameterCount = ParameterRows::kParameters.size();

// The parameters in the order of the description tree, the preset selector first.
constexpr const std::array<ParameterInfo, kParameterCount>& parameterTable()
{
    return ParameterRows::kParameters;
}

// The display name of a parameter in UTF-8, translated in the context
// "PentimorVideo". Group closers and unknown ids give an empty string.
std::string parameterName(int id);

}  // namespace Pentimor
