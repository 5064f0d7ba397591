#pragma once

#include "hostapi/ae/Types.h"

/* A layer (world) as the host hands it: rows top row first, each starting
 * rowbytes after the one before; 8-bit pixels unless the world is deep. */

typedef A_long PF_WorldFlags;
enum {
    PF_WorldFlag_DEEP = 1L << 0, /* 16 bits per channel */
    PF_WorldFlag_WRITEABLE = 1L << 1
};

typedef struct PF_LayerDef {
    void* reserved0;
    void* reserved1;
    PF_WorldFlags world_flags;
    PF_PixelPtr data; /* pixel data of the top row */
    A_long rowbytes;
    A_long width;
    A_long height;
    PF_UnionableRect extent_hint;
    void* platform_ref;
    A_long reserved_long1;
    void* reserved_long4;
    PF_RationalScale pix_aspect_ratio;
    void* reserved_long2;
    A_long origin_x;
    A_long origin_y;
    A_long reserved_long3;
    A_long dephault;
} PF_LayerDef;

typedef PF_LayerDef PF_EffectWorld;
