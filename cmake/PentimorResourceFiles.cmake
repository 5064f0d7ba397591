# Helpers for resource files (.qrc) generated at configure time.

# Appends one "<file alias=...>path</file>" line to the variable.
function(_pentimor_qrc_entry var alias path)
  set(${var} "${${var}}    <file alias=\"${alias}\">${path}</file>\n" PARENT_SCOPE)
endfunction()

# Writes <name>.qrc with the entries under the prefix into the current build
# folder, compiles it and adds it to the target. Files listed in the .qrc that
# are built by custom commands of the same folder are waited for.
function(_pentimor_add_generated_qrc target name prefix entries)
  set(_qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
  file(CONFIGURE OUTPUT "${_qrc}" CONTENT
    "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"${prefix}\">\n${entries}</qresource>\n</RCC>\n")
  qt5_add_resources(_pentimor_rcc_outputs "${_qrc}")
  set_source_files_properties(${_pentimor_rcc_outputs} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${_pentimor_rcc_outputs})
endfunction()
