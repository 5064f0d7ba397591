#pragma once

#include "hostapi/ae/ParamDef.h"

/* The callback tables the host hands in with every command (in_data's inter
 * and utils). */

typedef struct PF_InteractCallbacks {
    PF_Err (*checkout_param)(PF_ProgPtr effect_ref, PF_ParamIndex index, A_long what_time, A_long time_step,
                             A_u_long time_scale, PF_ParamDef* param);
    PF_Err (*checkin_param)(PF_ProgPtr effect_ref, PF_ParamDef* param);
    /* index -1 appends; the host copies the definition and its texts. */
    PF_Err (*add_param)(PF_ProgPtr effect_ref, PF_ParamIndex index, PF_ParamDefPtr def);
    PF_Err (*abort)(PF_ProgPtr effect_ref);
    PF_Err (*progress)(PF_ProgPtr effect_ref, A_long current, A_long total);
    void* reserved_ui_and_audio[4]; /* register_ui and the three audio callbacks */
    void* reserved_str[3];
    void* reserved[10];
} PF_InteractCallbacks;

typedef struct PF_UtilCallbacks {
    /* The sampling, compositing, convolution, iteration and world callbacks,
     * the handle callbacks, the ANSI and colour blocks and the 16-bit
     * callbacks that come before the pixel access. */
    void* reserved_callbacks[66];
    /* The address of the world's top-left pixel; pixelsP0 is null to use the
     * world's own data. */
    PF_Err (*get_pixel_data8)(PF_EffectWorld* worldP, PF_PixelPtr pixelsP0, PF_Pixel8** pixPP);
    PF_Err (*get_pixel_data16)(PF_EffectWorld* worldP, PF_PixelPtr pixelsP0, PF_Pixel16** pixPP);
    A_long reserved[1];
} PF_UtilCallbacks;
