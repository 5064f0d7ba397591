# pentimor_glob_sources(<var> <folder>...) collects the C++ sources and headers of
# the given folders (recursively), so that components can add files without
# editing their build file.
function(pentimor_glob_sources var)
  set(_patterns)
  foreach(folder ${ARGN})
    list(APPEND _patterns "${folder}/*.cpp" "${folder}/*.h")
  endforeach()
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${_patterns})
  set(${var} ${_files} PARENT_SCOPE)
endfunction()
