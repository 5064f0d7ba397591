/*
 * Names the plug-in and host exchange as text: actions arrive as the entry point's action
 * argument, suite names go to fetchSuite, property names key property sets and parameter types go
 * to paramDefine. Each constant points to a string literal, so strings from the host must be
 * compared by content, never by address; only the text crosses the interface.
 */
#pragma once

// The OpenFX names in use here: actions, suites, properties, property values
// and clip names. Every name's text is the name itself.

// The plug-in API of image effects.
constexpr const char* kOfxImageEffectPluginApi = "OfxImageEffectPluginAPI";

// Suites.
constexpr const char* kOfxImageEffectSuite = "OfxImageEffectSuite";
// Each suite name goes to fetchSuite with version 1, matching the V1 tables.
constexpr const char* kOfxPropertySuite = "OfxPropertySuite";
constexpr const char* kOfxParameterSuite = "OfxParameterSuite";
constexpr const char* kOfxMessageSuite = "OfxMessageSuite";
constexpr const char* kOfxMemorySuite = "OfxMemorySuite";
constexpr const char* kOfxMultiThreadSuite = "OfxMultiThreadSuite";
constexpr const char* kOfxInteractSuite = "OfxInteractSuite";

// Message types of the message suite.
constexpr const char* kOfxMessageError = "OfxMessageError";

// Actions.
constexpr const char* kOfxActionLoad = "OfxActionLoad";
// Load and unload enclose all other actions; describe and describe-in-context run before any
// instance is created.
constexpr const char* kOfxActionUnload = "OfxActionUnload";
constexpr const char* kOfxActionDescribe = "OfxActionDescribe";
constexpr const char* kOfxImageEffectActionDescribeInContext = "OfxImageEffectActionDescribeInContext";
// Create and destroy enclose the life of one instance, which is named by the effect handle passed
// with each action.
constexpr const char* kOfxActionCreateInstance = "OfxActionCreateInstance";
constexpr const char* kOfxActionDestroyInstance = "OfxActionDestroyInstance";
// Instance-changed calls come between begin and end, each with its reason under
// kOfxPropChangeReason.
constexpr const char* kOfxActionBeginInstanceChanged = "OfxActionBeginInstanceChanged";
constexpr const char* kOfxActionInstanceChanged = "OfxActionInstanceChanged";
constexpr const char* kOfxActionEndInstanceChanged = "OfxActionEndInstanceChanged";
constexpr const char* kOfxImageEffectActionRender = "OfxImageEffectActionRender";

// Properties of objects and action arguments.
constexpr const char* kOfxPropLabel = "OfxPropLabel";
constexpr const char* kOfxPropIcon = "OfxPropIcon";
constexpr const char* kOfxPropPluginDescription = "OfxPropPluginDescription";
// Time in frames, as an OfxTime double.
constexpr const char* kOfxPropTime = "OfxPropTime";
constexpr const char* kOfxPropType = "OfxPropType";
constexpr const char* kOfxPropName = "OfxPropName";
constexpr const char* kOfxPropChangeReason = "OfxPropChangeReason";

// Properties of the effect, its clips and its images.
constexpr const char* kOfxImageEffectPropSupportedPixelDepths = "OfxImageEffectPropSupportedPixelDepths";
constexpr const char* kOfxImageEffectPluginPropGrouping = "OfxImageEffectPluginPropGrouping";
constexpr const char* kOfxImageEffectPropSupportedContexts = "OfxImageEffectPropSupportedContexts";
constexpr const char* kOfxImageEffectPluginRenderThreadSafety = "OfxImageEffectPluginRenderThreadSafety";
constexpr const char* kOfxImageEffectPluginPropHostFrameThreading = "OfxImageEffectPluginPropHostFrameThreading";
constexpr const char* kOfxImageEffectPropSupportsTiles = "OfxImageEffectPropSupportsTiles";
constexpr const char* kOfxImageEffectPropSupportedComponents = "OfxImageEffectPropSupportedComponents";
constexpr const char* kOfxImageEffectPropContext = "OfxImageEffectPropContext";
// Depth and components fix the bytes per pixel: RGBA at float depth is 4 × 4 = 16 bytes, and RGB
// at byte depth is 3.
constexpr const char* kOfxImageEffectPropPixelDepth = "OfxImageEffectPropPixelDepth";
constexpr const char* kOfxImageEffectPropComponents = "OfxImageEffectPropComponents";
// The integer rectangle of output pixels this render call has to fill.
constexpr const char* kOfxImageEffectPropRenderWindow = "OfxImageEffectPropRenderWindow";
constexpr const char* kOfxImageEffectPropRenderScale = "OfxImageEffectPropRenderScale";
constexpr const char* kOfxImageEffectPropFieldToRender = "OfxImageEffectPropFieldToRender";
// Row bytes is the distance between row starts and may exceed width times bytes per pixel. A pixel
// (x, y) lies at data + (y - y1) * rowBytes + (x - x1) * bytesPerPixel, with x1 and y1 taken from
// the bounds.
constexpr const char* kOfxImagePropRowBytes = "OfxImagePropRowBytes";
constexpr const char* kOfxImagePropBounds = "OfxImagePropBounds";
constexpr const char* kOfxImagePropData = "OfxImagePropData";

// Properties of parameters.
constexpr const char* kOfxParamPropDoubleType = "OfxParamPropDoubleType";
// Default, minimum and maximum take values in the parameter's own type, e.g. three doubles for
// RGB.
constexpr const char* kOfxParamPropDefault = "OfxParamPropDefault";
constexpr const char* kOfxParamPropMin = "OfxParamPropMin";
constexpr const char* kOfxParamPropMax = "OfxParamPropMax";
// Display bounds limit only the slider, not the value.
constexpr const char* kOfxParamPropDisplayMin = "OfxParamPropDisplayMin";
constexpr const char* kOfxParamPropDisplayMax = "OfxParamPropDisplayMax";
// A choice's value is the zero-based index of its option.
constexpr const char* kOfxParamPropChoiceOption = "OfxParamPropChoiceOption";
// Names a group parameter, which places this parameter inside it.
constexpr const char* kOfxParamPropParent = "OfxParamPropParent";
constexpr const char* kOfxParamPropPluginMayWrite = "OfxParamPropPluginMayWrite";
constexpr const char* kOfxParamPropEnabled = "OfxParamPropEnabled";
// Secret hides the parameter; disabling leaves it visible but not editable.
constexpr const char* kOfxParamPropSecret = "OfxParamPropSecret";

// Property values.
constexpr const char* kOfxBitDepthByte = "OfxBitDepthByte";
constexpr const char* kOfxBitDepthShort = "OfxBitDepthShort";
constexpr const char* kOfxBitDepthFloat = "OfxBitDepthFloat";
constexpr const char* kOfxImageComponentRGB = "OfxImageComponentRGB";
constexpr const char* kOfxImageComponentRGBA = "OfxImageComponentRGBA";
constexpr const char* kOfxImageEffectContextFilter = "OfxImageEffectContextFilter";
constexpr const char* kOfxImageEffectRenderFullySafe = "OfxImageEffectRenderFullySafe";
constexpr const char* kOfxChangeUserEdited = "OfxChangeUserEdited";
constexpr const char* kOfxChangePluginEdited = "OfxChangePluginEdited";
constexpr const char* kOfxChangeTime = "OfxChangeTime";
constexpr const char* kOfxImageFieldNone = "OfxFieldNone";
constexpr const char* kOfxTypeParameter = "OfxTypeParameter";

// Parameter types and double kinds.
constexpr const char* kOfxParamTypeDouble = "OfxParamTypeDouble";
constexpr const char* kOfxParamTypeBoolean = "OfxParamTypeBoolean";
constexpr const char* kOfxParamTypeChoice = "OfxParamTypeChoice";
constexpr const char* kOfxParamTypeRGB = "OfxParamTypeRGB";
constexpr const char* kOfxParamTypeGroup = "OfxParamTypeGroup";
constexpr const char* kOfxParamTypePushButton = "OfxParamTypePushButton";
// These kinds refine a double parameter through kOfxParamPropDoubleType; angle values are in
// degrees.
constexpr const char* kOfxParamDoubleTypePlain = "OfxParamDoubleTypePlain";
constexpr const char* kOfxParamDoubleTypeAngle = "OfxParamDoubleTypeAngle";

// Clip names of a filter.
constexpr const char* kOfxImageEffectSimpleSourceClipName = "Source";
// Clip names for clipDefine and clipGetHandle; a filter has only these two clips.
constexpr const char* kOfxImageEffectOutputClipName = "Output";
