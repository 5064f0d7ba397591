/*
 * Declares the host's effect protocol: the command numbers passed to the entry point, the result
 * codes and flag bits, and the records the host fills before each call (PF_InData) and reads back
 * after it (PF_OutData). Member order, sizes and enum values have to match the host's binary
 * layout, reserved members included. LayoutTest.cpp pins them with static_asserts, so a change
 * that moves a field stops the build.
 */
#pragma once

#include "hostapi/ae/Callbacks.h"
#include "hostapi/ae/Layer.h"
#include "hostapi/ae/ParamDef.h"
#include "hostapi/ae/Suites.h"

/* The effect entry point, its commands, results and the records the host
 * passes with every command. */

enum {
    /* These are the host's numbers for the cmd argument, so none may be renumbered. */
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
    /* Returned from the entry point and the host callbacks; PF_Err_NONE means success. */
    PF_Err_NONE = 0,
    PF_Err_OUT_OF_MEMORY = 4,
    PF_Err_INTERNAL_STRUCT_DAMAGED = 512,
    PF_Err_INVALID_INDEX = 513,
    PF_Err_BAD_CALLBACK_PARAM = 516,
    PF_Interrupt_CANCEL = 517
};

typedef A_long PF_OutFlags;
/* Single bits OR-ed into PF_OutData::out_flags. */
enum { PF_OutFlag_I_DO_DIALOG = 1L << 5, PF_OutFlag_DISPLAY_ERROR_MESSAGE = 1L << 8 };
typedef A_long PF_OutFlags2;
typedef A_long PF_InFlags;

typedef A_long PF_Quality;
enum { PF_Quality_LO = 0, PF_Quality_HI = 1 };

typedef A_long PF_Field;
enum { PF_Field_FRAME = 0 };

/* Lengths without the terminating zero; the name and return_msg arrays add one byte for it. */
enum { PF_MAX_EFFECT_NAME_LEN = 31, PF_MAX_EFFECT_MSG_LEN = 255 };

/* Audio of the audio commands; never used by this effect. */
typedef struct PF_SoundFormatInfo {
    PF_FpLong rateF;
    A_short num_channels;
    A_short format;
    A_short sample_size;
} PF_SoundFormatInfo;

typedef struct PF_SoundWorld {
    PF_SoundFormatInfo fi;
    A_long num_samples;
    void* dataP;
} PF_SoundWorld;

/* The host reads these fields at fixed offsets, so their order must not change, the reserved ones
   included. */
typedef struct PF_InData {
    PF_InteractCallbacks inter;
    PF_UtilCallbacks* utils;
    PF_ProgPtr effect_ref; /* identifies the effect instance */
    PF_Quality quality;
    PF_SpecVersion version;
    A_long serial_num;
    A_long appl_id; /* four characters, the first one most significant */
    A_long num_params;
    A_long reserved;
    A_long what_cpu;
    A_long what_fpu;
    A_long current_time;
    A_long time_step;
    A_long total_time;
    A_long local_time_step;
    A_u_long time_scale;
    PF_Field field;
    PF_Fixed shutter_angle;
    A_long width; /* the full-resolution size of the source layer */
    A_long height;
    PF_Rect extent_hint;
    A_long output_origin_x;
    A_long output_origin_y;
    PF_RationalScale downsample_x;
    PF_RationalScale downsample_y;
    PF_RationalScale pixel_aspect_ratio;
    PF_InFlags in_flags;
    PF_Handle global_data;
    PF_Handle sequence_data;
    PF_Handle frame_data;
    A_long start_sampL;
    A_long dur_sampL;
    A_long total_sampL;
    PF_SoundWorld src_snd;
    /* The basic suite, whose AcquireSuite and ReleaseSuite entries reach the other suites. */
    SPBasicSuite* pica_basicP;
    A_long pre_effect_source_origin_x;
    A_long pre_effect_source_origin_y;
    PF_Fixed shutter_phase;
} PF_InData;

/* The effect fills this before it returns. return_msg holds up to 255 characters and a terminating
   zero. */
typedef struct PF_OutData {
    A_u_long my_version;
    A_char name[PF_MAX_EFFECT_NAME_LEN + 1];
    PF_Handle global_data;
    A_long num_params;
    PF_Handle sequence_data;
    A_long flat_sdata_size;
    PF_Handle frame_data;
    A_long width;
    A_long height;
    PF_Point origin;
    PF_OutFlags out_flags;
    A_char return_msg[PF_MAX_EFFECT_MSG_LEN + 1];
    A_long start_sampL;
    A_long dur_sampL;
    PF_SoundWorld dest_snd;
    PF_OutFlags2 out_flags2;
} PF_OutData;

#ifdef __cplusplus
extern "C" {
#endif

/* The effect's entry point (exported as EntryPointFunc). */
typedef PF_Err (*PF_FilterProc)(PF_Cmd cmd, PF_InData* in_data, PF_OutData* out_data, PF_ParamList params,
                                PF_LayerDef* output, void* extra);

#ifdef __cplusplus
}
#endif
