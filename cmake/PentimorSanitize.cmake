# PENTIMOR_SANITIZE=address builds with AddressSanitizer and UBSan,
# PENTIMOR_SANITIZE=thread with ThreadSanitizer.
set(PENTIMOR_SANITIZE "" CACHE STRING "Sanitizer build: address or thread")
set_property(CACHE PENTIMOR_SANITIZE PROPERTY STRINGS "" address thread)

if(PENTIMOR_SANITIZE STREQUAL "address")
  set(_pentimor_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
elseif(PENTIMOR_SANITIZE STREQUAL "thread")
  set(_pentimor_sanitize_flags -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT PENTIMOR_SANITIZE STREQUAL "")
  message(FATAL_ERROR "PENTIMOR_SANITIZE must be empty, 'address' or 'thread'")
endif()

if(_pentimor_sanitize_flags)
  add_compile_options(${_pentimor_sanitize_flags})
  add_link_options(${_pentimor_sanitize_flags})
endif()
