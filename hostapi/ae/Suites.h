#pragma once

#include "hostapi/ae/ParamDef.h"

#include <stdint.h>

/* The host's suites: looked up by name and version through the basic suite,
 * released by name and version when no longer used. */

typedef int32_t PF_Err;
typedef struct PF_ProgressInfo* PF_ProgPtr; /* the host's effect reference */
typedef void** PF_Handle;

typedef struct SPBasicSuite {
    /* 0 and *suite set on success. */
    int32_t (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    int32_t (*ReleaseSuite)(const char* name, int32_t version);
} SPBasicSuite;

#define kPFANSISuite "PF ANSI Suite"
#define kPFANSISuiteVersion1 1
typedef struct PF_ANSICallbacksSuite1 {
    int (*sprintf)(char* buffer, const char* format, ...);
} PF_ANSICallbacksSuite1;

#define kPFHandleSuite "PF Handle Suite"
#define kPFHandleSuiteVersion2 2
typedef struct PF_HandleSuite2 {
    PF_Handle (*new_handle)(uint64_t size);
    void* (*lock_handle)(PF_Handle handle);
    void (*unlock_handle)(PF_Handle handle);
    void (*dispose_handle)(PF_Handle handle);
} PF_HandleSuite2;

#define kPFParamUtilsSuite "PF Param Utils Suite"
#define kPFParamUtilsSuiteVersion3 3
typedef struct PF_ParamUtilsSuite3 {
    PF_Err (*PF_UpdateParamUI)(PF_ProgPtr effect_ref, int32_t param_index, const PF_ParamDef* param);
} PF_ParamUtilsSuite3;

#define kAEGPUtilitySuite "AEGP Utility Suite"
#define kAEGPUtilitySuiteVersion3 3
typedef struct AEGP_UtilitySuite3 {
    PF_Err (*AEGP_RegisterWithAEGP)(void* global_refcon, const char* plugin_name, int32_t* plugin_id);
} AEGP_UtilitySuite3;
