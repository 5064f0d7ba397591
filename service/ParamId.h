#pragma once

namespace Pentimor {

// The ids of the effect's parameters, as the plug-ins know them.
enum ParamId : int {
    ParamImageGroup = 1,
    ParamRegion = 2,
    ParamGradientLevel = 3,
    ParamFactor = 4,
    ParamToleranceStroke = 5,
    ParamFinishing = 6,
    ParamRelief = 7,
    ParamVividStroke = 8,
    ParamSeed = 9,
    ParamImageGroupEnd = 10,
    ParamStrokesGroup = 11,
    ParamThicknessStroke = 12,
    ParamLengthStroke = 13,
    ParamMinLengthStroke = 14,
    ParamThicknessHair = 15,
    ParamDensityHair = 16,
    ParamSpreadStroke = 17,
    ParamStrokesGroupEnd = 18,
    ParamAbstractGroup = 19,
    ParamStrokeHue = 20,
    ParamStrokeSaturation = 21,
    ParamStrokeLuminance = 22,
    ParamDeformationAmount = 23,
    ParamDeformationDetail = 24,
    ParamDeformationRandom = 25,
    ParamAbstractGroupEnd = 26,
    ParamPreset = 27,
};

// Bits of a parameter's flags; each set bit becomes a key with the value true.
enum ParamFlags : unsigned {
    ParamNoFlags = 0,
    ParamDisabled = 1,
    ParamSupervise = 2,
    ParamHidden = 4,
    ParamForce = 8,
};

}  // namespace Pentimor
