#pragma once

#include "hostapi/ae/ParamDef.h"

/* The host's suites: looked up by name and version through the basic suite,
 * released by name and version when no longer used. A suite's version
 * number is the one its name carries in the SDK (kPFHandleSuiteVersion1 is
 * version 2 of the handle suite). */

typedef int SPErr; /* 0 for success */

typedef struct SPBasicSuite {
    /* 0 and *suite set on success. */
    SPErr (*AcquireSuite)(const char* name, int version, const void** suite);
    SPErr (*ReleaseSuite)(const char* name, int version);
    void* reserved[5]; /* IsEqual and the memory block functions, Undefined */
} SPBasicSuite;

#define kPFANSISuite "PF ANSI Suite"
#define kPFANSISuiteVersion1 1
typedef struct PF_ANSICallbacksSuite1 {
    void* reserved_math[15]; /* atan ... tan */
    int (*sprintf)(A_char* buffer, const A_char* format, ...);
    A_char* (*strcpy)(A_char* destination, const A_char* source);
    void* reserved_inverse_trigonometry[2]; /* asin, acos */
} PF_ANSICallbacksSuite1;

#define kPFHandleSuite "PF Handle Suite"
#define kPFHandleSuiteVersion1 2
typedef struct PF_HandleSuite1 {
    PF_Handle (*host_new_handle)(A_HandleSize size);
    void* (*host_lock_handle)(PF_Handle pf_handle);
    void (*host_unlock_handle)(PF_Handle pf_handle);
    void (*host_dispose_handle)(PF_Handle pf_handle);
    A_HandleSize (*host_get_handle_size)(PF_Handle pf_handle);
    PF_Err (*host_resize_handle)(A_HandleSize new_sizeL, PF_Handle* handlePH);
} PF_HandleSuite1;

#define kPFParamUtilsSuite "PF Param Utils Suite"
#define kPFParamUtilsSuiteVersion3 3
typedef struct PF_ParamUtilsSuite3 {
    PF_Err (*PF_UpdateParamUI)(PF_ProgPtr effect_ref, PF_ParamIndex param_index, const PF_ParamDef* defP);
    void* reserved[8]; /* the state, checkout and keyframe functions */
} PF_ParamUtilsSuite3;

typedef A_long A_Err;
typedef A_long AEGP_PluginID;
typedef struct AEGP_GlobalRefconData* AEGP_GlobalRefcon;

#define kAEGPUtilitySuite "AEGP Utility Suite"
#define kAEGPUtilitySuiteVersion1 3
typedef struct AEGP_UtilitySuite1 {
    void* reserved[7]; /* reports, driver versions, quiet errors, undo groups */
    A_Err (*AEGP_RegisterWithAEGP)(AEGP_GlobalRefcon global_refcon, const A_char* plugin_nameZ,
                                   AEGP_PluginID* plugin_id);
    void* reserved_main_window; /* AEGP_GetMainHWND */
} AEGP_UtilitySuite1;
