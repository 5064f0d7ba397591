include(GoogleTest)

set(PENTIMOR_TSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/tests/tsan.supp")
set(PENTIMOR_LSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/tests/lsan.supp")

# pentimor_add_test(<name> SOURCES ... [LIBS ...] [QT] [LABELS ...] [PROPERTIES <key> <value> ...])
# Builds one GoogleTest executable and registers each of its tests with CTest.
# QT links the offscreen QApplication main from tests/support instead of gtest_main.
# Tests that touch files set their own temporary HOME and folders through
# tests/support (ScopedTestEnvironment), so they can run in parallel.
# PROPERTIES adds CTest properties to every test (for example a RESOURCE_LOCK).
function(pentimor_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} pentimor_test_support GTest::gtest GTest::gmock)
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE pentimor_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  # intercept_tls_get_addr=0: g++ 12's sanitizer runtime can take a dynamic
  # thread-local block that happens to sit at a particular page offset for an
  # old glibc header and read through it, which crashes the leak checker at
  # exit ("Tracer caught signal 11") after the test has passed. Qt's plugins
  # have dynamic thread-local blocks, so the tests switch the interception off.
  set(_env
    "QT_QPA_PLATFORM=offscreen"
    "PENTIMOR_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "PENTIMOR_BINARY_DIR=${CMAKE_BINARY_DIR}"
    "TSAN_OPTIONS=suppressions=${PENTIMOR_TSAN_SUPPRESSIONS} second_deadlock_stack=1"
    "ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0"
    "LSAN_OPTIONS=suppressions=${PENTIMOR_LSAN_SUPPRESSIONS}"
    "UBSAN_OPTIONS=print_stacktrace=1")
  # Test discovery cannot carry a list-valued ENVIRONMENT property (it arrives
  # flattened, shifting every later property), so the tests and their
  # discovery run under "cmake -E env" instead.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND}" -E env ${_env})
  set(_properties TIMEOUT 600)
  if(ARG_LABELS)
    list(APPEND _properties LABELS "${ARG_LABELS}")
  endif()
  # NO_PRETTY_VALUES: a parameterised test is named by its index or its name
  # generator, never by its printed value, which for a plain struct is its bytes
  # (pointers included) and so changes from one build to the next.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ${_properties} ${ARG_PROPERTIES})
endfunction()
