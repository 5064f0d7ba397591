# Use ccache for C and C++ when it is installed.
find_program(PENTIMOR_CCACHE ccache)
if(PENTIMOR_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER "${PENTIMOR_CCACHE}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${PENTIMOR_CCACHE}")
endif()
