#pragma once

#include "hostapi/ae/Layer.h"

/* A parameter definition as the plug-in adds it and the host hands it back
 * with every command (index 0 is the input layer). */

typedef A_long PF_ParamType;
enum {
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

typedef A_long PF_ParamUIFlags;
enum { PF_PUI_STD_CONTROL_ONLY = 1L << 2, PF_PUI_DISABLED = 1L << 5, PF_PUI_INVISIBLE = 1L << 9 };

typedef A_long PF_ParamFlags;
enum {
    PF_ParamFlag_SUPERVISE = 1L << 6 /* the host sends PF_Cmd_USER_CHANGED_PARAM */
};

typedef A_long PF_ChangeFlags;
enum { PF_ChangeFlag_CHANGED_VALUE = 1L << 0 };

enum { PF_MAX_EFFECT_PARAM_NAME_LEN = 31, PF_MAX_PARAM_DESCRIPTION_LEN = 31 };

typedef A_long PF_ParamValue;
typedef A_long PF_ParamIndex;
typedef A_short PF_ValueDisplayFlags;
typedef A_u_long PF_FSliderFlags;

/* Angles in 16.16 fixed point degrees. */
typedef struct PF_AngleDef {
    PF_Fixed value;
    PF_Fixed dephault;
    PF_Fixed valid_min, valid_max;
} PF_AngleDef;

typedef struct PF_CheckBoxDef {
    PF_ParamValue value;
    PF_Boolean dephault;
    A_char reserved;
    A_short reserved1;
    union {
        const A_char* nameptr; /* the label */
    } u;
} PF_CheckBoxDef;

typedef struct PF_ColorDef {
    PF_UnionablePixel value;
    PF_UnionablePixel dephault;
} PF_ColorDef;

/* Choices are 1-based; the item text separates them with '|'. */
typedef struct PF_PopupDef {
    PF_ParamValue value;
    A_short num_choices;
    A_short dephault;
    union {
        const A_char* namesptr;
    } u;
} PF_PopupDef;

typedef struct PF_FloatSliderDef {
    PF_FpLong value;
    PF_FpLong phase;
    A_char value_desc[PF_MAX_PARAM_DESCRIPTION_LEN + 1];
    PF_FpShort valid_min, valid_max;
    PF_FpShort slider_min, slider_max;
    PF_FpShort dephault;
    A_short precision;
    PF_ValueDisplayFlags display_flags;
    PF_FSliderFlags fs_flags;
    PF_FpShort curve_tolerance;
    PF_Boolean useExponent;
    PF_FpShort exponent;
} PF_FloatSliderDef;

typedef struct PF_ButtonDef {
    PF_ParamValue value;
    union {
        const A_char* namesptr; /* the button's caption */
    } u;
} PF_ButtonDef;

/* The value records of the parameter types the plug-in adds. The union's
 * other members (the integer, fixed point and 3D sliders, points, paths,
 * arbitrary data) are never touched here; the layer record is the largest
 * member and gives the union its published size. */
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
    union {
        A_long id;                   /* when the plug-in adds the parameter */
        PF_ChangeFlags change_flags; /* in the commands that follow */
    } uu;
    PF_ParamUIFlags ui_flags;
    A_short ui_width;
    A_short ui_height;
    PF_ParamType param_type;
    A_char name[PF_MAX_EFFECT_PARAM_NAME_LEN + 1];
    PF_ParamFlags flags;
    A_long unused;
    PF_ParamDefUnion u;
} PF_ParamDef, *PF_ParamDefPtr;

/* The host's parameter array: pointers to the definitions, then a null. */
typedef PF_ParamDef** PF_ParamList;

/* The extra record of PF_Cmd_USER_CHANGED_PARAM. */
typedef struct PF_UserChangedParamExtra {
    PF_ParamIndex param_index;
} PF_UserChangedParamExtra;
