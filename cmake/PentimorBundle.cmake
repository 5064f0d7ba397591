# Bundles keep the macOS layout on this platform:
#   <bundles dir>/<Name>.<ext>/Contents/Info.plist          XML property list
#   <bundles dir>/<Name>.<ext>/Contents/Linux-x86-64/<file>  the target's binary
#   <bundles dir>/<Name>.<ext>/Contents/Resources/           resources
set(PENTIMOR_BUNDLES_DIR "${CMAKE_BINARY_DIR}/bundles" CACHE INTERNAL "Folder of the assembled bundles")

# pentimor_bundle(<target> EXTENSION <ext> IDENTIFIER <id> VERSION <version>
#                 [PACKAGE_TYPE <APPL|BNDL>])
# Builds the target's binary straight into its bundle and writes Info.plist.
# The bundle's folder is the target property PENTIMOR_BUNDLE_DIR.
function(pentimor_bundle target)
  cmake_parse_arguments(ARG "" "EXTENSION;IDENTIFIER;VERSION;PACKAGE_TYPE" "" ${ARGN})
  if(NOT ARG_PACKAGE_TYPE)
    set(ARG_PACKAGE_TYPE BNDL)
  endif()
  set(bundle "${PENTIMOR_BUNDLES_DIR}/${target}.${ARG_EXTENSION}")
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${bundle}/Contents/Linux-x86-64"
    LIBRARY_OUTPUT_DIRECTORY "${bundle}/Contents/Linux-x86-64"
    PENTIMOR_BUNDLE_DIR "${bundle}")
  file(MAKE_DIRECTORY "${bundle}/Contents/Resources")
  file(GENERATE OUTPUT "${bundle}/Contents/Info.plist" CONTENT
"<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">
<plist version=\"1.0\">
<dict>
\t<key>CFBundleDevelopmentRegion</key>
\t<string>English</string>
\t<key>CFBundleExecutable</key>
\t<string>$<TARGET_FILE_NAME:${target}></string>
\t<key>CFBundleIdentifier</key>
\t<string>${ARG_IDENTIFIER}</string>
\t<key>CFBundleInfoDictionaryVersion</key>
\t<string>6.0</string>
\t<key>CFBundleName</key>
\t<string>${target}</string>
\t<key>CFBundlePackageType</key>
\t<string>${ARG_PACKAGE_TYPE}</string>
\t<key>CFBundleShortVersionString</key>
\t<string>${ARG_VERSION}</string>
\t<key>CFBundleVersion</key>
\t<string>${ARG_VERSION}</string>
</dict>
</plist>
")
endfunction()

# pentimor_bundle_resource(<target> <bundled target>)
# Copies the bundle of <bundled target> into Contents/Resources of <target>'s
# bundle (the plug-ins carry the render application this way): before <target>
# is built, and again whenever the bundled target's binary changes, also when
# <target> itself needs no new link.
function(pentimor_bundle_resource target bundled)
  get_target_property(outer ${target} PENTIMOR_BUNDLE_DIR)
  get_target_property(inner ${bundled} PENTIMOR_BUNDLE_DIR)
  get_filename_component(innerName "${inner}" NAME)
  set(copied "${outer}/Contents/Resources/${innerName}")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_${bundled}.copied")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${copied}"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${inner}" "${copied}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${bundled} "$<TARGET_FILE:${bundled}>" "${inner}/Contents/Info.plist"
    VERBATIM)
  add_custom_target(${target}_${bundled}_copy DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_${bundled}_copy)
endfunction()
