#include "service/ParameterTable.h"

#include "service/ParamId.h"

#include <QCoreApplication>

namespace Pentimor {

namespace {

constexpr const char* kTranslationContext = "PentimorVideo";
constexpr unsigned kSupervised = ParamSupervise;
constexpr unsigned kDisabledSupervised = ParamDisabled | ParamSupervise;

constexpr ParameterInfo slider(int id, const char* name, int min, int max, int def,
                               unsigned flags = kSupervised)
{
    return {id, name, ParamType::Slider, min, max, def, flags};
}

constexpr ParameterInfo startGroup(int id, const char* name)
{
    return {id, name, ParamType::StartGroup, 0, 0, 0, ParamNoFlags};
}

constexpr ParameterInfo endGroup(int id)
{
    return {id, nullptr, ParamType::EndGroup, 0, 0, 0, ParamNoFlags};
}

constexpr std::array<ParameterInfo, kParameterCount> kParameters = {{
    {ParamPreset, QT_TRANSLATE_NOOP("PentimorVideo", "Preset"), ParamType::Combobox, 0, 0, 2, kSupervised},
    startGroup(ParamImageGroup, QT_TRANSLATE_NOOP("PentimorVideo", "Image")),
    slider(ParamRegion, QT_TRANSLATE_NOOP("PentimorVideo", "Region"), 1, 15, 3),
    slider(ParamGradientLevel, QT_TRANSLATE_NOOP("PentimorVideo", "Gradient level"), 0, 100, 13),
    slider(ParamFactor, QT_TRANSLATE_NOOP("PentimorVideo", "Factor"), 1, 10, 3),
    slider(ParamToleranceStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Tolerance stroke"), 5, 100, 20),
    slider(ParamFinishing, QT_TRANSLATE_NOOP("PentimorVideo", "Finishing"), 0, 100, 2),
    slider(ParamRelief, QT_TRANSLATE_NOOP("PentimorVideo", "Relief"), 0, 100, 20),
    slider(ParamVividStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Vivid stroke"), 0, 100, 0),
    slider(ParamSeed, QT_TRANSLATE_NOOP("PentimorVideo", "Seed"), 0, 9999, 0),
    endGroup(ParamImageGroupEnd),
    startGroup(ParamStrokesGroup, QT_TRANSLATE_NOOP("PentimorVideo", "Strokes")),
    slider(ParamThicknessStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Thickness stroke"), 1, 100, 40),
    slider(ParamLengthStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Length stroke"), 1, 100, 40),
    slider(ParamMinLengthStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Min length stroke"), 1, 100, 12),
    slider(ParamThicknessHair, QT_TRANSLATE_NOOP("PentimorVideo", "Thickness hair"), 10, 100, 30),
    slider(ParamDensityHair, QT_TRANSLATE_NOOP("PentimorVideo", "Density hair"), 1, 100, 20),
    slider(ParamSpreadStroke, QT_TRANSLATE_NOOP("PentimorVideo", "Spread stroke"), 1, 100, 16),
    endGroup(ParamStrokesGroupEnd),
    startGroup(ParamAbstractGroup, QT_TRANSLATE_NOOP("PentimorVideo", "Abstract")),
    slider(ParamStrokeHue, QT_TRANSLATE_NOOP("PentimorVideo", "Stroke hue"), 0, 90, 0),
    slider(ParamStrokeSaturation, QT_TRANSLATE_NOOP("PentimorVideo", "Stroke saturation"), 0, 40, 0),
    slider(ParamStrokeLuminance, QT_TRANSLATE_NOOP("PentimorVideo", "Stroke luminance"), 0, 100, 0),
    slider(ParamDeformationAmount, QT_TRANSLATE_NOOP("PentimorVideo", "Deformation amount"), 0, 100, 0),
    // Detail and random start disabled because the deformation amount starts at 0.
    slider(ParamDeformationDetail, QT_TRANSLATE_NOOP("PentimorVideo", "Deformation detail"), 2, 25, 12,
           kDisabledSupervised),
    slider(ParamDeformationRandom, QT_TRANSLATE_NOOP("PentimorVideo", "Deformation random"), 1, 9999, 1,
           kDisabledSupervised),
    endGroup(ParamAbstractGroupEnd),
}};

}  // namespace

const std::array<ParameterInfo, kParameterCount>& parameterTable()
{
    return kParameters;
}

std::string parameterName(int id)
{
    for (const ParameterInfo& info : kParameters) {
        if (info.id == id && info.sourceName)
            return QCoreApplication::translate(kTranslationContext, info.sourceName).toStdString();
    }
    return {};
}

}  // namespace Pentimor
