// The records of the OpenFX interface have the standard's published sizes and
// member offsets (64-bit): a plug-in built here and a host built from the
// standard's own headers must meet at the same bytes. The checks run when
// this file compiles.
#include "hostapi/ofx/OfxCore.h"
#include "hostapi/ofx/OfxSuites.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

namespace {

constexpr std::size_t kSlot = sizeof(void*);
static_assert(kSlot == 8, "the published layout is the 64-bit one");

static_assert(sizeof(OfxRectI) == 16 && offsetof(OfxRectI, y1) == 4 && offsetof(OfxRectI, x2) == 8
              && offsetof(OfxRectI, y2) == 12);
static_assert(sizeof(OfxRectD) == 32 && offsetof(OfxRectD, y1) == 8 && offsetof(OfxRectD, x2) == 16
              && offsetof(OfxRectD, y2) == 24);
static_assert(sizeof(OfxPointD) == 16 && offsetof(OfxPointD, y) == 8);
static_assert(sizeof(OfxRangeD) == 16 && offsetof(OfxRangeD, max) == 8);

static_assert(sizeof(OfxHost) == 16 && offsetof(OfxHost, host) == 0 && offsetof(OfxHost, fetchSuite) == 8);

static_assert(sizeof(OfxPlugin) == 48);
static_assert(offsetof(OfxPlugin, pluginApi) == 0);
static_assert(offsetof(OfxPlugin, apiVersion) == 8);
static_assert(offsetof(OfxPlugin, pluginIdentifier) == 16);
static_assert(offsetof(OfxPlugin, pluginVersionMajor) == 24);
static_assert(offsetof(OfxPlugin, pluginVersionMinor) == 28);
static_assert(offsetof(OfxPlugin, setHost) == 32);
static_assert(offsetof(OfxPlugin, mainEntry) == 40);

// The image effect suite: 13 functions; image memory is reached by locking it.
static_assert(sizeof(OfxImageEffectSuiteV1) == 13 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, getPropertySet) == 0 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, getParamSet) == 1 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, clipDefine) == 2 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, clipGetHandle) == 3 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, clipGetPropertySet) == 4 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, clipGetImage) == 5 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, clipReleaseImage) == 6 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, clipGetRegionOfDefinition) == 7 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, abort) == 8 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, imageMemoryAlloc) == 9 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, imageMemoryFree) == 10 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, imageMemoryLock) == 11 * kSlot);
static_assert(offsetof(OfxImageEffectSuiteV1, imageMemoryUnlock) == 12 * kSlot);
static_assert(
    std::is_same_v<decltype(OfxImageEffectSuiteV1::imageMemoryLock), OfxStatus (*)(OfxImageMemoryHandle, void**)>);
static_assert(
    std::is_same_v<decltype(OfxImageEffectSuiteV1::imageMemoryUnlock), OfxStatus (*)(OfxImageMemoryHandle)>);

static_assert(sizeof(OfxPropertySuiteV1) == 18 * kSlot);
static_assert(offsetof(OfxPropertySuiteV1, propSetInt) == 3 * kSlot);
static_assert(offsetof(OfxPropertySuiteV1, propGetPointer) == 8 * kSlot);
static_assert(offsetof(OfxPropertySuiteV1, propGetIntN) == 15 * kSlot);
static_assert(offsetof(OfxPropertySuiteV1, propGetDimension) == 17 * kSlot);

static_assert(sizeof(OfxParameterSuiteV1) == 18 * kSlot);
static_assert(offsetof(OfxParameterSuiteV1, paramGetValue) == 4 * kSlot);
static_assert(offsetof(OfxParameterSuiteV1, paramSetValue) == 8 * kSlot);
static_assert(offsetof(OfxParameterSuiteV1, paramCopy) == 15 * kSlot);
static_assert(offsetof(OfxParameterSuiteV1, paramEditBegin) == 16 * kSlot);
static_assert(offsetof(OfxParameterSuiteV1, paramEditEnd) == 17 * kSlot);

static_assert(sizeof(OfxMessageSuiteV1) == 1 * kSlot);
static_assert(sizeof(OfxMemorySuiteV1) == 2 * kSlot && offsetof(OfxMemorySuiteV1, memoryFree) == 1 * kSlot);

static_assert(sizeof(OfxMultiThreadSuiteV1) == 9 * kSlot);
static_assert(offsetof(OfxMultiThreadSuiteV1, multiThreadIsSpawnedThread) == 3 * kSlot);
static_assert(offsetof(OfxMultiThreadSuiteV1, mutexCreate) == 4 * kSlot);
static_assert(offsetof(OfxMultiThreadSuiteV1, mutexTryLock) == 8 * kSlot);

static_assert(sizeof(OfxInteractSuiteV1) == 3 * kSlot);
static_assert(offsetof(OfxInteractSuiteV1, interactGetPropertySet) == 2 * kSlot);

// The checks above are the test; this entry makes the build of this file a
// listed test.
TEST(OfxLayout, RecordsHaveThePublishedSizesAndOffsets)
{
    SUCCEED();
}

}  // namespace
