#pragma once

#include <stdint.h>

/* A layer (world) as the host hands it: 8-bit pixels A, R, G, B, rows top row
 * first, each row starting row_bytes after the one before. */

enum {
    PF_WorldFlag_DEEP = 1 << 0 /* 16 bits per channel */
};

typedef struct PF_Pixel8 {
    uint8_t alpha;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
} PF_Pixel8;

typedef struct PF_LayerDef {
    int32_t world_flags;
    int32_t row_bytes;
    int32_t width;
    int32_t height;
    void* data; /* pixel data of the top row */
} PF_LayerDef;

typedef PF_LayerDef PF_EffectWorld;
