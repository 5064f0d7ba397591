#pragma once

#include "hostapi/ae/Layer.h"
#include "hostapi/ae/ParamDef.h"
#include "hostapi/ae/Suites.h"

#include <stdint.h>

/* The effect entry point, its commands, results and the records the host
 * passes with every command. */

enum PF_Cmd {
    PF_Cmd_ABOUT = 0,
    PF_Cmd_GLOBAL_SETUP = 1,
    PF_Cmd_GLOBAL_SETDOWN = 3,
    PF_Cmd_PARAMS_SETUP = 4,
    PF_Cmd_SEQUENCE_SETUP = 5,
    PF_Cmd_SEQUENCE_SETDOWN = 8,
    PF_Cmd_DO_DIALOG = 9,
    PF_Cmd_FRAME_SETUP = 10,
    PF_Cmd_RENDER = 11,
    PF_Cmd_FRAME_SETDOWN = 12,
    PF_Cmd_USER_CHANGED_PARAM = 13,
    PF_Cmd_UPDATE_PARAMS_UI = 14
};

enum {
    PF_Err_NONE = 0,
    PF_Err_INTERNAL_STRUCT_DAMAGED = 512,
    PF_Err_BAD_CALLBACK_PARAM = 516,
    PF_Interrupt_CANCEL = 517
};

enum {
    PF_OutFlag_I_DO_DIALOG = 0x20,
    PF_OutFlag_DISPLAY_ERROR_MESSAGE = 0x100
};

enum { PF_MAX_EFFECT_MSG_LEN = 256 };

typedef struct PF_RationalScale {
    int32_t num;
    uint32_t den;
} PF_RationalScale;

typedef struct PF_UtilCallbacks {
    /* The address of the layer's top-left pixel. */
    PF_Err (*get_pixel_data8)(PF_EffectWorld* world, void* reserved, PF_Pixel8** pixels);
} PF_UtilCallbacks;

typedef struct PF_InData {
    int32_t appl_id; /* four characters, first one most significant */
    int16_t version_major;
    int16_t version_minor;
    SPBasicSuite* pica_basicP;
    PF_ProgPtr effect_ref;
    int32_t num_params;
    int32_t width;
    int32_t height;
    PF_RationalScale downsample_x;
    PF_RationalScale downsample_y;
    int32_t current_time;
    int32_t time_step;
    PF_Handle global_data;
    /* index -1 appends; the host copies the definition and its texts. */
    PF_Err (*add_param)(PF_ProgPtr effect_ref, int32_t index, const PF_ParamDef* def);
    PF_UtilCallbacks* utils;
} PF_InData;

typedef struct PF_OutData {
    uint32_t my_version;
    int32_t out_flags;
    char return_msg[PF_MAX_EFFECT_MSG_LEN];
    PF_Handle global_data;
    int32_t num_params;
} PF_OutData;

#ifdef __cplusplus
extern "C" {
#endif

typedef PF_Err (*PF_EntryPointFunc)(int32_t cmd, PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[],
                                    PF_LayerDef* output, void* extra);

#ifdef __cplusplus
}
#endif
