#pragma once

/* The After Effects effect interface, as the plug-in and ae-host use it.
 *
 * Every record, union, callback table and suite table here has the binary
 * layout, member order, member types and names of the published After Effects
 * SDK (the SDK of After Effects 23, effect interface version 13.28; the records
 * used here have kept their layout since After Effects CS6 and are the same on
 * macOS x86-64 and arm64, Windows x64 and Linux x86-64). The declarations are
 * our own, written from that layout. Members the project never reads or
 * writes are declared as reserved bytes of their size where that keeps a
 * record short. hostapi/ae/LayoutTest.cpp checks every size and offset the
 * project relies on in every build.
 *
 * The SDK packs its records at 8 bytes, which on these platforms is the
 * natural alignment of every member, so plain declarations give its layout. */

#include <stddef.h>
#include <stdint.h>

typedef int32_t A_long;
typedef uint32_t A_u_long;
typedef int16_t A_short;
typedef uint16_t A_u_short;
typedef char A_char;
typedef uint8_t A_u_char;
typedef uint64_t A_u_longlong;
typedef double A_FpLong;
typedef float A_FpShort;
typedef A_u_longlong A_HandleSize;

typedef A_long PF_Err;
typedef A_long PF_Cmd;
typedef A_long PF_Fixed; /* 16.16 fixed point */
typedef uint8_t PF_Boolean;
typedef void** PF_Handle;
typedef A_FpLong PF_FpLong;
typedef A_FpShort PF_FpShort;

/* The host's opaque reference to one effect instance; every callback that
 * acts on an instance takes it. */
typedef struct PF_ProgressInfo* PF_ProgPtr;

typedef struct PF_SpecVersion {
    A_short major;
    A_short minor;
} PF_SpecVersion;

typedef struct PF_Point {
    A_long h;
    A_long v;
} PF_Point;

typedef struct PF_LRect {
    A_long left, top, right, bottom;
} PF_LRect;
typedef PF_LRect PF_Rect;
typedef PF_Rect PF_UnionableRect;

typedef struct PF_RationalScale {
    A_long num;
    A_u_long den;
} PF_RationalScale;

/* 8-bit pixels hold alpha, red, green and blue in this byte order. */
typedef struct PF_Pixel {
    A_u_char alpha, red, green, blue;
} PF_Pixel;
typedef PF_Pixel PF_Pixel8;
typedef PF_Pixel PF_UnionablePixel;
typedef PF_Pixel* PF_PixelPtr;

typedef struct PF_Pixel16 {
    A_u_short alpha, red, green, blue;
} PF_Pixel16;
