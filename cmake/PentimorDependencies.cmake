# Third-party packages, all from Debian (see scripts/install-deps).
set(CMAKE_AUTOMOC OFF)
find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Svg Network Concurrent LinguistTools)
find_package(Boost 1.74 REQUIRED COMPONENTS date_time)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
# libjpeg: the test hosts check that the data of a JPEG picture is whole.
find_package(JPEG REQUIRED)
find_package(benchmark QUIET)

find_library(CPUINFO_LIBRARY NAMES cpuinfo REQUIRED)
find_path(CPUINFO_INCLUDE_DIR NAMES cpuinfo.h REQUIRED)
if(NOT TARGET cpuinfo::cpuinfo)
  add_library(cpuinfo::cpuinfo UNKNOWN IMPORTED)
  set_target_properties(cpuinfo::cpuinfo PROPERTIES
    IMPORTED_LOCATION "${CPUINFO_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${CPUINFO_INCLUDE_DIR}")
endif()

# libdeflate: the test hosts compress the PNG files they write with it.
find_library(LIBDEFLATE_LIBRARY NAMES deflate REQUIRED)
find_path(LIBDEFLATE_INCLUDE_DIR NAMES libdeflate.h REQUIRED)
if(NOT TARGET libdeflate::libdeflate)
  add_library(libdeflate::libdeflate UNKNOWN IMPORTED)
  set_target_properties(libdeflate::libdeflate PROPERTIES
    IMPORTED_LOCATION "${LIBDEFLATE_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${LIBDEFLATE_INCLUDE_DIR}")
endif()
