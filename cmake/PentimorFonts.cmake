# pentimor_add_roboto_fonts(<target>) copies the Roboto fonts of
# fonts-roboto-unhinted into the build tree and compiles them in under
# ":/fonts/". The resource bundle is named orvellib_fonts (Q_INIT_RESOURCE).
include(PentimorResourceFiles)

function(pentimor_add_roboto_fonts target)
  set(_font_source_dir /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF)
  set(_font_dir "${CMAKE_CURRENT_BINARY_DIR}/resources/fonts")
  set(_entries "")
  foreach(_font Roboto-Regular.ttf Roboto-Medium.ttf)
    if(NOT EXISTS "${_font_source_dir}/${_font}")
      message(FATAL_ERROR "${_font_source_dir}/${_font} is missing (package fonts-roboto-unhinted)")
    endif()
    configure_file("${_font_source_dir}/${_font}" "${_font_dir}/${_font}" COPYONLY)
    _pentimor_qrc_entry(_entries "${_font}" "${_font_dir}/${_font}")
  endforeach()
  _pentimor_add_generated_qrc(${target} orvellib_fonts /fonts "${_entries}")
endfunction()
