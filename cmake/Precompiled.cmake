# Precompiled headers: the standard library and the header-heavy libraries (glm, fmt, nlohmann
# json, and GoogleTest for the tests) are parsed once per target instead of once per file (they are
# most of a file's preprocessed lines). Only outside headers go in, so a module still sees only the
# folders of the modules it uses. A precompiled header costs some 150 MB on disk and a few seconds,
# so only targets of many files get one. KORVO_PCH=OFF builds without them.
option(KORVO_PCH "Precompile the standard and library headers" ON)

function(korvo_precompile target)
  if(NOT KORVO_PCH)
    return()
  endif()
  cmake_parse_arguments(P "TESTS" "" "" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(count LESS 40)
    return()
  endif()
  if(P_TESTS)
    target_precompile_headers(${target} PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/TestHeaders.h")
  else()
    target_precompile_headers(${target} PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/OutsideHeaders.h")
  endif()
endfunction()
