#pragma once

#include "hostapi/ae/Layer.h"

#include <stdint.h>

/* A parameter definition as the plug-in adds it and the host hands it back
 * with every command (index 0 is the input layer). */

enum PF_ParamType {
    PF_Param_LAYER = 0,
    PF_Param_ANGLE = 3,
    PF_Param_CHECKBOX = 4,
    PF_Param_COLOR = 5,
    PF_Param_POPUP = 7,
    PF_Param_FLOAT_SLIDER = 10,
    PF_Param_GROUP_START = 13,
    PF_Param_GROUP_END = 14,
    PF_Param_BUTTON = 15
};

enum {
    PF_PUI_STD_CONTROL_ONLY = 0x04,
    PF_PUI_DISABLED = 0x20,
    PF_PUI_INVISIBLE = 0x200
};

enum {
    PF_ParamFlag_SUPERVISE = 0x40
};

enum {
    PF_ChangeFlag_CHANGED_VALUE = 1
};

enum { PF_MAX_NAME_LEN = 32 };

/* Angles in 16.16 fixed point degrees. */
typedef struct PF_AngleDef {
    int32_t value;
    int32_t default_value;
    int32_t valid_min;
    int32_t valid_max;
} PF_AngleDef;

typedef struct PF_CheckBoxDef {
    int32_t value;
    int32_t default_value;
    const char* label;
} PF_CheckBoxDef;

typedef struct PF_ColorDef {
    PF_Pixel8 value;
    PF_Pixel8 default_value;
} PF_ColorDef;

/* Choices are 1-based; items are '|'-separated. */
typedef struct PF_PopupDef {
    int32_t value;
    int16_t num_choices;
    int16_t default_value;
    const char* items;
} PF_PopupDef;

typedef struct PF_FloatSliderDef {
    double value;
    double valid_min;
    double valid_max;
    double slider_min;
    double slider_max;
    float default_value;
    int16_t precision;
    int16_t display_flags;
} PF_FloatSliderDef;

typedef struct PF_ButtonDef {
    const char* label;
} PF_ButtonDef;

typedef union PF_ParamDefUnion {
    PF_LayerDef ld;
    PF_AngleDef ad;
    PF_CheckBoxDef bd;
    PF_ColorDef cd;
    PF_PopupDef pd;
    PF_FloatSliderDef fs_d;
    PF_ButtonDef button_d;
} PF_ParamDefUnion;

typedef struct PF_ParamDef {
    int32_t id;
    int32_t param_type;
    char name[PF_MAX_NAME_LEN];
    int32_t ui_flags;
    int32_t flags;
    int32_t change_flags;
    PF_ParamDefUnion u;
} PF_ParamDef;

typedef PF_ParamDef* PF_ParamList;

/* The extra record of PF_Cmd_USER_CHANGED_PARAM. */
typedef struct PF_UserChangedParamExtra {
    int32_t param_index;
} PF_UserChangedParamExtra;
