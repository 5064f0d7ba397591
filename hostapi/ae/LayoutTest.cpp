// The published binary layout of every record the plug-in and ae-host share
// with a host: sizes and the offsets of the members they use. A drift fails
// the build.
#include "hostapi/ae/Effect.h"

#include <cstddef>

// The message names the type, so a failing build points at the record whose size changed.
#define PF_LAYOUT(type, size) static_assert(sizeof(type) == (size), #type " has the published size")
// offsetof accepts nested designators such as u.nameptr, so offsets inside unions and embedded
// records are checked too.
#define PF_OFFSET(type, member, offset)                                                                           \
    static_assert(offsetof(type, member) == (offset), #type "::" #member " sits at its published offset")

// Every offset below counts 8-byte pointers and their alignment; with any other pointer size every
// record would shift.
static_assert(sizeof(void*) == 8, "the layouts below are those of the 64-bit hosts");

PF_LAYOUT(PF_SpecVersion, 4);
PF_LAYOUT(PF_Point, 8);
PF_LAYOUT(PF_LRect, 16);
PF_LAYOUT(PF_RationalScale, 8);
PF_LAYOUT(PF_Pixel8, 4);
// The host's 8-bit pixel puts alpha first, ahead of red.
PF_OFFSET(PF_Pixel8, alpha, 0);
PF_OFFSET(PF_Pixel8, red, 1);
PF_OFFSET(PF_Pixel8, green, 2);
PF_OFFSET(PF_Pixel8, blue, 3);
PF_LAYOUT(PF_Pixel16, 8);

// Worked through: two pointers fill 0..16 and world_flags sits at 16. Four padding bytes align
// data to 24, then rowbytes, width and height sit at 32, 36 and 40. The 16-byte extent_hint ends
// at 60, so platform_ref pads to 64, and dephault at 116 ends the record at 120.
PF_LAYOUT(PF_LayerDef, 120);
PF_OFFSET(PF_LayerDef, world_flags, 16);
PF_OFFSET(PF_LayerDef, data, 24);
PF_OFFSET(PF_LayerDef, rowbytes, 32);
PF_OFFSET(PF_LayerDef, width, 36);
PF_OFFSET(PF_LayerDef, height, 40);
PF_OFFSET(PF_LayerDef, extent_hint, 44);
PF_OFFSET(PF_LayerDef, platform_ref, 64);
PF_OFFSET(PF_LayerDef, pix_aspect_ratio, 88);
PF_OFFSET(PF_LayerDef, origin_x, 104);
PF_OFFSET(PF_LayerDef, dephault, 116);

PF_LAYOUT(PF_AngleDef, 16);
PF_OFFSET(PF_AngleDef, value, 0);
PF_OFFSET(PF_AngleDef, dephault, 4);
PF_OFFSET(PF_AngleDef, valid_min, 8);
PF_OFFSET(PF_AngleDef, valid_max, 12);

PF_LAYOUT(PF_CheckBoxDef, 16);
PF_OFFSET(PF_CheckBoxDef, value, 0);
PF_OFFSET(PF_CheckBoxDef, dephault, 4);
PF_OFFSET(PF_CheckBoxDef, u.nameptr, 8);

PF_LAYOUT(PF_ColorDef, 8);
PF_OFFSET(PF_ColorDef, value, 0);
PF_OFFSET(PF_ColorDef, dephault, 4);

PF_LAYOUT(PF_PopupDef, 16);
PF_OFFSET(PF_PopupDef, value, 0);
PF_OFFSET(PF_PopupDef, num_choices, 4);
PF_OFFSET(PF_PopupDef, dephault, 6);
PF_OFFSET(PF_PopupDef, u.namesptr, 8);

PF_LAYOUT(PF_FloatSliderDef, 88);
PF_OFFSET(PF_FloatSliderDef, value, 0);
PF_OFFSET(PF_FloatSliderDef, phase, 8);
PF_OFFSET(PF_FloatSliderDef, value_desc, 16);
PF_OFFSET(PF_FloatSliderDef, valid_min, 48);
PF_OFFSET(PF_FloatSliderDef, valid_max, 52);
PF_OFFSET(PF_FloatSliderDef, slider_min, 56);
PF_OFFSET(PF_FloatSliderDef, slider_max, 60);
PF_OFFSET(PF_FloatSliderDef, dephault, 64);
PF_OFFSET(PF_FloatSliderDef, precision, 68);
// precision and display_flags are two bytes apart, at 68 and 70.
PF_OFFSET(PF_FloatSliderDef, display_flags, 70);
PF_OFFSET(PF_FloatSliderDef, fs_flags, 72);
PF_OFFSET(PF_FloatSliderDef, useExponent, 80);
PF_OFFSET(PF_FloatSliderDef, exponent, 84);

PF_LAYOUT(PF_ButtonDef, 16);
PF_OFFSET(PF_ButtonDef, value, 0);
PF_OFFSET(PF_ButtonDef, u.namesptr, 8);

PF_LAYOUT(PF_ParamDefUnion, 120);

PF_LAYOUT(PF_ParamDef, 176);
PF_OFFSET(PF_ParamDef, uu.id, 0);
// id and change_flags share offset 0 as members of one union.
PF_OFFSET(PF_ParamDef, uu.change_flags, 0);
PF_OFFSET(PF_ParamDef, ui_flags, 4);
PF_OFFSET(PF_ParamDef, ui_width, 8);
PF_OFFSET(PF_ParamDef, param_type, 12);
PF_OFFSET(PF_ParamDef, name, 16);
PF_OFFSET(PF_ParamDef, flags, 48);
// The 120-byte union u starts at 56, and 56 + 120 gives the 176 of the whole record.
PF_OFFSET(PF_ParamDef, u, 56);

PF_LAYOUT(PF_UserChangedParamExtra, 4);
PF_OFFSET(PF_UserChangedParamExtra, param_index, 0);

// Five function pointers fill 0..40, then come 4, 3 and 10 reserved pointers: 22 pointers and 176
// bytes. That is why reserved_str starts at 72 and reserved at 96.
PF_LAYOUT(PF_InteractCallbacks, 176);
PF_OFFSET(PF_InteractCallbacks, checkout_param, 0);
PF_OFFSET(PF_InteractCallbacks, add_param, 16);
PF_OFFSET(PF_InteractCallbacks, progress, 32);
PF_OFFSET(PF_InteractCallbacks, reserved_str, 72);
PF_OFFSET(PF_InteractCallbacks, reserved, 96);

// The 66 reserved pointers take 528 bytes, so the two pixel-data callbacks sit at 528 and 536. The
// 4-byte reserved member at 544 is padded to 552.
PF_LAYOUT(PF_UtilCallbacks, 552);
PF_OFFSET(PF_UtilCallbacks, get_pixel_data8, 528);
PF_OFFSET(PF_UtilCallbacks, get_pixel_data16, 536);
PF_OFFSET(PF_UtilCallbacks, reserved, 544);

PF_LAYOUT(PF_SoundWorld, 32);

PF_LAYOUT(PF_InData, 408);
PF_OFFSET(PF_InData, inter, 0);
// The interact table is embedded whole, so utils follows it at 176 and effect_ref at 184.
PF_OFFSET(PF_InData, inter.add_param, 16);
PF_OFFSET(PF_InData, utils, 176);
PF_OFFSET(PF_InData, effect_ref, 184);
PF_OFFSET(PF_InData, quality, 192);
// version is two 2-byte halves, major before minor.
PF_OFFSET(PF_InData, version.major, 196);
PF_OFFSET(PF_InData, version.minor, 198);
PF_OFFSET(PF_InData, appl_id, 204);
PF_OFFSET(PF_InData, num_params, 208);
PF_OFFSET(PF_InData, current_time, 224);
PF_OFFSET(PF_InData, time_step, 228);
PF_OFFSET(PF_InData, total_time, 232);
PF_OFFSET(PF_InData, time_scale, 240);
PF_OFFSET(PF_InData, width, 252);
PF_OFFSET(PF_InData, height, 256);
PF_OFFSET(PF_InData, extent_hint, 260);
PF_OFFSET(PF_InData, downsample_x, 284);
PF_OFFSET(PF_InData, downsample_y, 292);
PF_OFFSET(PF_InData, pixel_aspect_ratio, 300);
PF_OFFSET(PF_InData, global_data, 312);
PF_OFFSET(PF_InData, sequence_data, 320);
PF_OFFSET(PF_InData, src_snd, 352);
PF_OFFSET(PF_InData, pica_basicP, 384);
PF_OFFSET(PF_InData, shutter_phase, 400);

// my_version takes 0..4 and the 32-byte name 4..36, so global_data pads to 40. return_msg runs
// 100..356 and the two sample counts end at 364, so dest_snd aligns to 368 and ends at 400.
// out_flags2 then pads the record to 408.
PF_LAYOUT(PF_OutData, 408);
PF_OFFSET(PF_OutData, my_version, 0);
PF_OFFSET(PF_OutData, name, 4);
PF_OFFSET(PF_OutData, global_data, 40);
PF_OFFSET(PF_OutData, num_params, 48);
PF_OFFSET(PF_OutData, sequence_data, 56);
PF_OFFSET(PF_OutData, frame_data, 72);
PF_OFFSET(PF_OutData, out_flags, 96);
PF_OFFSET(PF_OutData, return_msg, 100);
PF_OFFSET(PF_OutData, dest_snd, 368);
PF_OFFSET(PF_OutData, out_flags2, 400);
static_assert(sizeof(PF_OutData::return_msg) == 256, "return_msg holds 255 characters and a zero");

PF_LAYOUT(SPBasicSuite, 56);
// Only the acquire and release entries are pinned, as the first two slots.
PF_OFFSET(SPBasicSuite, AcquireSuite, 0);
PF_OFFSET(SPBasicSuite, ReleaseSuite, 8);

PF_LAYOUT(PF_ANSICallbacksSuite1, 152);
PF_OFFSET(PF_ANSICallbacksSuite1, sprintf, 120);
PF_OFFSET(PF_ANSICallbacksSuite1, strcpy, 128);

PF_LAYOUT(PF_HandleSuite1, 48);
PF_OFFSET(PF_HandleSuite1, host_new_handle, 0);
PF_OFFSET(PF_HandleSuite1, host_lock_handle, 8);
PF_OFFSET(PF_HandleSuite1, host_unlock_handle, 16);
PF_OFFSET(PF_HandleSuite1, host_dispose_handle, 24);
PF_OFFSET(PF_HandleSuite1, host_resize_handle, 40);

PF_LAYOUT(PF_ParamUtilsSuite3, 72);
PF_OFFSET(PF_ParamUtilsSuite3, PF_UpdateParamUI, 0);

PF_LAYOUT(AEGP_UtilitySuite1, 72);
PF_OFFSET(AEGP_UtilitySuite1, AEGP_RegisterWithAEGP, 56);

// The numbers the host knows its commands, results and suites by.
static_assert(PF_Cmd_ABOUT == 0 && PF_Cmd_GLOBAL_SETUP == 1 && PF_Cmd_GLOBAL_SETDOWN == 3
              && PF_Cmd_PARAMS_SETUP == 4 && PF_Cmd_SEQUENCE_SETUP == 5 && PF_Cmd_SEQUENCE_SETDOWN == 8
              && PF_Cmd_DO_DIALOG == 9 && PF_Cmd_FRAME_SETUP == 10 && PF_Cmd_RENDER == 11
              && PF_Cmd_FRAME_SETDOWN == 12 && PF_Cmd_USER_CHANGED_PARAM == 13 && PF_Cmd_UPDATE_PARAMS_UI == 14);
// The result codes the effect hands back are pinned by value as well.
static_assert(PF_Err_INTERNAL_STRUCT_DAMAGED == 512 && PF_Err_BAD_CALLBACK_PARAM == 516
              && PF_Interrupt_CANCEL == 517);
// The suite versions the effect asks for are pinned too, so changing one breaks the build instead
// of asking the host for another version.
static_assert(kPFANSISuiteVersion1 == 1 && kPFHandleSuiteVersion1 == 2 && kPFParamUtilsSuiteVersion3 == 3
              && kAEGPUtilitySuiteVersion1 == 3);
