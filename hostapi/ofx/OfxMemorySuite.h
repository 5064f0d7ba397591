#pragma once

#include "hostapi/ofx/OfxCore.h"

#include <cstddef>

extern "C" {

// General-purpose memory from the host's own pools.
typedef struct OfxMemorySuiteV1 {
    OfxStatus (*memoryAlloc)(void* handle, std::size_t nBytes, void** allocatedData);
    OfxStatus (*memoryFree)(void* allocatedData);
} OfxMemorySuiteV1;

}  // extern "C"
