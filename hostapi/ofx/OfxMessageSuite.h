#pragma once

#include "hostapi/ofx/OfxCore.h"

extern "C" {

// Messages to the user, printf style.
typedef struct OfxMessageSuiteV1 {
    OfxStatus (*message)(void* handle, const char* messageType, const char* messageId, const char* format, ...);
} OfxMessageSuiteV1;

}  // extern "C"
